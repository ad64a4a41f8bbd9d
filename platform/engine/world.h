// The running game: the current scene's objects, the frame loop, time, scenes and services.
//
// Frame order (World::step), the same headless and on the desktop:
//   0. systems' between-frames work (events that arrived from other threads are handed over);
//   1. apply a requested scene load (the old scene is destroyed whole, survivors kept);
//   2. sample input; pointer enter / leave / press on screen-space pictures;
//   3. onStart for components that became active since the last frame;
//   4. onUpdate of every active component, in scene order;
//   5. resume waiting routines and delayed invocations that are due (scaled time);
//   6. systems step (physics; collision events);
//   7. destroy what was scheduled for destruction;
//   8. the immediate-mode GUI pass: every active component's onGUI, then the systems' (drawn
//      over the game's own: full-screen ads);
//   9. systems render (nothing headless).
// Time advances at the start of the frame: in frame n (from 1) the unscaled time is n × dt.
#pragma once

#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/engine/component_of.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/random.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/world_state.h"
#include "platform/input/input_state.h"
#include "platform/store/reporting_store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace store {
class Store;
}
namespace gui {
class Context;
}

namespace engine {

class SceneDocument;
class TemplateCache;

// A part of the engine that joins the frame: physics, audio, rendering.
class System {
 public:
  virtual ~System() = default;
  virtual void betweenFrames() {}            // before a frame's time advances (step 0)
  virtual void step(float /*deltaTime*/) {}  // frame step 6
  virtual void lateGui() {}                  // end of step 8, over every component's GUI
  virtual void render() {}                   // frame step 9
  virtual void sceneUnloaded() {}            // after the old scene is gone, before the new one
};

struct WorldSettings {
  float fixedDeltaTime = 1.0f / 60.0f;  // seconds per headless frame
  uint64_t seed = 1;
  Platform platform = Platform::Desktop;
  Vec2 screenSize{1024.0f, 768.0f};
  std::filesystem::path assetRoot = Assets::defaultRoot();
};

class World {
 public:
  World(const WorldSettings& settings, store::Store& store);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- services
  // The save as game rules write it: a write that fails is a log line and play carries on.
  store::Store& store() { return m_store; }
  // The same save with writes that throw StoreError: for a purchase, which must undo itself.
  store::Store& saveFile() { return m_store.save(); }
  const Assets& assets() const { return m_assets; }
  Application& app() { return m_app; }
  DebugLog& log() { return m_log; }
  Random& random() { return m_random; }
  Scheduler& scheduler() { return m_scheduler; }
  const input::InputState& input() const { return m_input; }
  void setInputBackend(input::InputBackend* backend) { m_inputBackend = backend; }
  gui::Context& gui() { return *m_gui; }
  TemplateCache& templates() { return *m_templates; }

  // State the world owns and keeps across every scene load: the play state that components of
  // one game share (the mission, the kill counts, the last hit). One value of each type per
  // world, made with its defaults on first use, so two worlds never share it.
  template <class T>
  T& state() {
    return worldState<T>(*this);
  }

  template <class S>
  S* system() const {
    auto it = m_systemIndex.find(typeid(S));
    return it == m_systemIndex.end() ? nullptr : static_cast<S*>(it->second);
  }
  template <class S>
  S& addSystem(std::unique_ptr<S> s) {
    S& ref = *s;
    m_systemIndex[typeid(S)] = s.get();
    m_systems.push_back(std::move(s));
    return ref;
  }

  // --- time
  float deltaTime() const { return m_deltaTime; }
  float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
  float timeScale() const { return m_timeScale; }
  void setTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
  double time() const { return m_time; }          // scaled seconds since start
  double realtime() const { return m_realtime; }  // unscaled seconds since start
  long long frameCount() const { return m_frame; }
  float fixedDeltaTime() const { return m_fixedDeltaTime; }
  void setFixedDeltaTime(float dt) { m_fixedDeltaTime = dt; }

  // --- scenes
  void setBuildList(std::vector<std::string> scenes) { m_buildList = std::move(scenes); }
  const std::vector<std::string>& buildList() const { return m_buildList; }
  // Reads "scenes/build.yaml" from the assets; throws FileError naming the place.
  void loadBuildList();
  int buildIndexOf(std::string_view scene) const;
  // Requests a load, applied at the start of the next frame; the last request wins.
  void requestLoad(std::string scene);
  void requestLoad(int buildIndex);
  // Loads at once. Throws FileError for an unknown scene or a broken file, and then the running
  // scene stays exactly as it was.
  void loadNow(const std::string& scene);
  // The error of the last requested load that failed ("" when none), also in the log.
  const std::string& lastLoadError() const { return m_lastLoadError; }
  const std::string& sceneName() const { return m_sceneName; }
  int buildIndex() const { return m_buildIndex; }

  // --- objects
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return m_roots; }
  GameObject& createObject(std::string name);
  // Creates the template's object in the scene, awake at once; its "scene:" references name
  // objects of the running scene. Throws FileError, and then the scene is as it was.
  GameObject& instantiate(const std::string& prefabPath, std::optional<Vec3> position = {},
                          std::optional<Quat> rotation = {});
  // Destruction at frame step 7, or once `delaySeconds` of scaled time have passed.
  void destroy(GameObject& object, float delaySeconds = 0.0f);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void dontDestroyOnLoad(GameObject& object);

  // Every object, depth first, in the order the scene lists them.
  std::vector<GameObject*> objectsInSceneOrder() const;
  // By path from the scene root ("/Player/GunHolder", leading '/' optional); inactive too.
  GameObject* find(std::string_view path) const;
  // The first active object with the tag, in scene order.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const;
  Component* findComponent(const ComponentType& type, bool includeInactive = false) const;

  // Calls the operation named `message` on every component of `object` whose table has it.
  // Returns how many received it; an argument of the wrong kind is logged and skipped.
  int sendMessage(GameObject& object, std::string_view message, const Argument& arg = {});

  // --- the frame
  void step();
  // Calls the hooks of a component added to the live scene (awake, enable).
  void wake(Component& component);
  // Calls hooks for an object tree that just joined the live scene.
  void wakeTree(GameObject& root);

 private:
  friend class GameObject;
  friend class Component;
  friend void* detail::stateAt(World&, size_t, std::shared_ptr<void> (*)());

  void advanceTime();
  void applyRequestedLoad();
  void replaceScene(std::unique_ptr<SceneDocument> doc);
  void unloadScene();
  void dispatchPointer();
  void collectComponents(std::vector<std::shared_ptr<Component>>& out) const;
  void runStarts();
  void runUpdates();
  void runGuiPass();
  void destroyScheduled();
  void destroyTree(GameObject& object);
  void detach(GameObject& object);
  void enableComponent(Component& c);
  void disableComponent(Component& c);

  DebugLog m_log;
  store::ReportingStore m_store;
  Assets m_assets;
  Application m_app;
  Random m_random;
  Scheduler m_scheduler;
  input::InputState m_input;
  input::InputBackend* m_inputBackend = nullptr;
  std::unique_ptr<gui::Context> m_gui;
  std::unique_ptr<TemplateCache> m_templates;
  std::vector<std::unique_ptr<System>> m_systems;
  std::unordered_map<std::type_index, System*> m_systemIndex;
  std::vector<std::shared_ptr<void>> m_states;  // by detail::stateSlot<T>()

  float m_fixedDeltaTime;
  float m_deltaTime = 0.0f;
  float m_unscaledDeltaTime = 0.0f;
  float m_timeScale = 1.0f;
  double m_time = 0.0;
  double m_realtime = 0.0;
  long long m_frame = 0;

  std::vector<std::string> m_buildList;
  std::optional<std::string> m_requestedScene;
  std::string m_lastLoadError;
  std::string m_sceneName;
  int m_buildIndex = -1;

  std::vector<std::shared_ptr<GameObject>> m_roots;
  std::vector<std::pair<std::weak_ptr<GameObject>, double>> m_pendingDestroys;
  std::vector<std::weak_ptr<Component>> m_pendingComponentDestroys;
  std::vector<std::weak_ptr<Component>> m_hovered;  // pictures under the pointer last frame
};

template <class T>
T* World::findObjectOfType() const {
  for (GameObject* o : objectsInSceneOrder()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      auto* t = dynamic_cast<T*>(c.get());
      if (t && !c->isDestroyed() && c->enabled()) return t;
    }
  }
  return nullptr;
}

}  // namespace engine
