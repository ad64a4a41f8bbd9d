// A scene object: name, tag, activation, transform, components and children.
#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class ComponentType;
class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void setTag(std::string tag) { m_tag = std::move(tag); }
  bool compareTag(std::string_view tag) const { return m_tag == tag; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const;
  // Runs the enable / disable hooks of every component whose effective activation changes.
  void setActive(bool active);

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }
  GameObject* parent() const { return m_parent; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return m_children; }
  // Path of names from the scene root, "/Player/GunHolder".
  std::string path() const;

  // The world this object lives in; null while a scene file is still being assembled.
  World* world() const { return m_world; }
  bool isDestroyed() const { return m_destroyed; }

  const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  Component* getComponent(const ComponentType& type) const;
  // Adds a component; in a live scene it wakes at once (and is enabled if the object is active).
  Component* addComponent(const ComponentType& type);
  template <class T>
  T* addComponent();

  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

 private:
  friend class Transform;
  friend class World;
  friend class SceneBuilder;

  void reparent(GameObject* newParent);
  void setWorldRecursive(World* world);
  void collectActivationChange(bool wasActive, std::vector<Component*>& enable,
                               std::vector<Component*>& disable);

  std::string m_name;
  std::string m_tag = "Untagged";
  bool m_activeSelf = true;
  bool m_destroyed = false;
  bool m_surviveLoads = false;
  World* m_world = nullptr;
  GameObject* m_parent = nullptr;
  Transform m_transform{*this};
  std::vector<std::shared_ptr<Component>> m_components;
  std::vector<std::shared_ptr<GameObject>> m_children;
};

}  // namespace engine
