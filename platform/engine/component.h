// The base of every behaviour attached to a scene object, and its lifecycle hooks.
//
// Hooks, in the order the world calls them: onAwake (when the component first exists in an
// active object), onEnable (each time it becomes active and enabled), onStart (once, before its
// first onUpdate), onUpdate (every frame), onLateUpdate (every frame, once every onUpdate of the
// frame has run), onGUI (every immediate-mode GUI pass), onDisable, onDestroy. Pointer hooks fire
// for objects with a screen-space picture; onCollisionEnter for objects with a collider.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

#include <functional>
#include <memory>

namespace engine {

class ComponentType;
struct Collision;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const ComponentType& type() const = 0;

  GameObject& gameObject() const { return *m_object; }
  Transform& transform() const { return m_object->transform(); }
  const std::string& name() const { return m_object->name(); }
  World* world() const { return m_object ? m_object->world() : nullptr; }

  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return m_enabled && m_object && m_object->activeInHierarchy(); }
  bool isDestroyed() const { return m_destroyed; }

  template <class T>
  T* getComponent() const {
    return m_object->getComponent<T>();
  }

  // Waiting routines and delayed invocations in scaled time (see routine.h).
  void startRoutine(Routine routine);
  void stopAllRoutines();
  void invoke(std::function<void()> action, float delaySeconds);
  void cancelInvokes();

  std::weak_ptr<Component> weakSelf() { return weak_from_this(); }

  virtual void onAwake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  // For what must see the whole frame's updates, whatever the order of the objects.
  virtual void onLateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onPointerDown() {}
  virtual void onCollisionEnter(const Collision&) {}

 protected:
  Component() = default;
  // The table this instance was made from, when its class is registered under several names.
  const ComponentType* namedType() const { return m_namedType; }

 private:
  friend class GameObject;
  friend class ComponentRegistry;
  friend class World;
  friend class SceneBuilder;
  GameObject* m_object = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enabledHookRan = false;  // onEnable ran without a matching onDisable yet
  bool m_destroyed = false;
  const ComponentType* m_namedType = nullptr;
};

// A component with a place on the screen that the pointer can enter, leave and press
// (screen-space pictures). The world sends the pointer hooks to every component of its object.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool containsScreenPoint(Vec2 point) const = 0;
};

// What a collider reports when it starts touching another.
struct Collision {
  GameObject* other = nullptr;
  Vec3 point{0.0f};
  Vec3 relativeVelocity{0.0f};
};

}  // namespace engine

#include "platform/engine/game_object_inl.h"
