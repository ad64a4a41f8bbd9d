/*
 * Runs the live scene: it owns the root objects, swaps scenes, wakes and destroys object trees,
 * and drives everything through one fixed order of work in step(). Scene loads and ordinary
 * destroys are only queued when asked for and take effect at set points of a frame, so gameplay
 * code does not lose the scene under its feet. Hooks may create, disable or destroy objects at
 * once, so the passes walk copied lists of shared pointers and check the flags again before calls.
 * A destroyed object is first marked with m_destroyed, then taken out of its parent or the root
 * list.
 */
#include "platform/engine/world.h"

#include "platform/engine/field_codec.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/yaml_text.h"
#include "platform/gui/context.h"
#include "platform/store/store.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Depth first, parents before children, siblings in list order. Pushing in reverse makes the stack
// pop in order: roots A(B, C) and D give A, B, C, D. The raw pointers own nothing, so callers that
// run hooks must take shared pointers first.
std::vector<GameObject*> objectsInOrder(const std::vector<std::shared_ptr<GameObject>>& roots) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    const auto& children = o->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}
}  // namespace

// The store's log callback captures this, and the template cache keeps a reference to m_assets, so
// both depend on the world staying at one address.
World::World(const WorldSettings& settings, store::Store& store)
    : m_store(store, [this](const std::string& line) { m_log.write(line); }),
      m_assets(settings.assetRoot),
      m_random(settings.seed),
      m_gui(std::make_unique<gui::Context>()),
      m_templates(std::make_unique<TemplateCache>(m_assets)),
      m_fixedDeltaTime(settings.fixedDeltaTime) {
  m_app.setPlatform(settings.platform);
  m_app.setScreenSize(settings.screenSize);
}

World::~World() {
  // Scene objects first: their hooks may still reach the world and its systems.
  std::vector<std::shared_ptr<GameObject>> roots = m_roots;
  // destroyTree leaves m_roots as it is, but a hook may add or remove roots; the copy keeps this
  // loop valid.
  for (auto& r : roots) destroyTree(*r);
  m_roots.clear();
  m_scheduler.clear();
  m_systems.clear();
}

// Numbers run across the whole process, not per world, so a slot taken once can index the state
// list of any world.
size_t detail::nextStateSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

// Creates the state on first use. Asking for slot 3 when one entry exists grows the list to four
// and leaves the entries between null. Later growth moves the shared pointers, not the states, so
// returned addresses stay good.
void* detail::stateAt(World& world, size_t slot, std::shared_ptr<void> (*make)()) {
  auto& states = world.m_states;
  if (slot >= states.size()) states.resize(slot + 1);
  if (!states[slot]) states[slot] = make();
  return states[slot].get();
}

// ---------------------------------------------------------------- scenes

void World::loadBuildList() {
  const std::string path = "scenes/build.yaml";
  auto file = m_assets.resolve(path);
  if (!m_assets.exists(path)) throw FileError(file->string() + ": build list not found");
  YAML::Node doc;
  try {
    std::ifstream in(*file, std::ios::binary);
    if (!in) throw FileError(file->string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    doc = parseYamlText(text.str(), "the build list");
    if (!doc.IsMap() || !doc["scenes"] || !doc["scenes"].IsSequence()) {
      throw LoadError(doc.Mark(), "the build list needs \"scenes:\" with a list of scene names");
    }
    // Names gather in a local list and replace m_buildList only after the last one passes, so a
    // bad file leaves the earlier list in place.
    std::vector<std::string> scenes;
    for (const auto& n : doc["scenes"]) {
      const std::string name = scalarOf(n, "a scene name");
      if (!isValidSceneName(name)) throw LoadError(n.Mark(), "bad scene name \"" + name + "\"");
      // Only the presence of the scene file is checked here; its contents are read when the scene
      // is loaded.
      if (!m_assets.exists("scenes/" + name + ".yaml")) {
        throw LoadError(n.Mark(), "scene \"" + name + "\" has no file scenes/" + name + ".yaml");
      }
      scenes.push_back(name);
    }
    m_buildList = std::move(scenes);
  } catch (const LoadError& e) {
    throw FileError(e.describe(file->string()));
  } catch (const YAML::Exception& e) {
    // Parser errors are wrapped so that they are reported in the same form, with file and
    // position, as the checks above.
    throw FileError(LoadError(e.mark, e.msg).describe(file->string()));
  }
}

// Returns the first match, or -1 for a scene outside the build list, which can still be loaded by
// name.
int World::buildIndexOf(std::string_view scene) const {
  for (size_t i = 0; i < m_buildList.size(); ++i) {
    if (m_buildList[i] == scene) return static_cast<int>(i);
  }
  return -1;
}

// Only notes the name; the load happens in the next applyRequestedLoad. A second request before
// then replaces the first, and a bad name shows up only at that point.
void World::requestLoad(std::string scene) {
  m_requestedScene = std::move(scene);
}

void World::requestLoad(int buildIndex) {
  // A list of three scenes accepts 0 to 2. A refused position is logged and leaves an earlier
  // pending request standing.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_buildList.size())) {
    m_lastLoadError = "no scene at build position " + std::to_string(buildIndex);
    m_log.write(m_lastLoadError);
    return;
  }
  m_requestedScene = m_buildList[static_cast<size_t>(buildIndex)];
}

void World::applyRequestedLoad() {
  if (!m_requestedScene) return;
  const std::string scene = std::move(*m_requestedScene);
  // Cleared before loading, so a request made by a hook of the new scene is kept for the next
  // frame.
  m_requestedScene.reset();
  try {
    loadNow(scene);
  } catch (const FileError& e) {
    m_lastLoadError = e.what();
    m_log.write(std::string("scene load failed: ") + e.what());
  }
}

void World::loadNow(const std::string& scene) {
  SceneLoader loader(m_assets, ComponentRegistry::global(), *m_templates);
  // The file is read and checked in full before replaceScene touches anything; if it throws, the
  // current scene keeps running.
  std::unique_ptr<SceneDocument> doc = loader.loadScene(scene);
  replaceScene(std::move(doc));
}

void World::unloadScene() {
  std::vector<std::shared_ptr<GameObject>> roots = m_roots;
  for (auto& r : roots) {
    if (!r->m_surviveLoads) destroyTree(*r);
  }
  // Surviving roots stay in the list in their old order, ahead of the roots the next scene
  // appends.
  std::erase_if(m_roots, [](const auto& r) { return r->m_destroyed; });
  m_pendingDestroys.clear();
  m_hovered.clear();
  for (auto& s : m_systems) s->sceneUnloaded();
}

void World::replaceScene(std::unique_ptr<SceneDocument> doc) {
  unloadScene();
  // Name, build position and surroundings are set before any object wakes, so onAwake already sees
  // those of the new scene.
  m_sceneName = doc->name;
  m_buildIndex = buildIndexOf(doc->name);
  // Fog and sky return to their defaults when the file gives none; ambient light keeps its current
  // value.
  m_app.fog() = doc->fog.value_or(FogSettings{});
  if (doc->ambient) m_app.ambientLight() = *doc->ambient;
  m_app.sky() = doc->sky.value_or(SkySettings{});
  std::vector<std::shared_ptr<GameObject>> added = std::move(doc->roots);
  for (auto& r : added) {
    r->setWorldRecursive(this);
    m_roots.push_back(r);
  }
  // Waking waits until all new roots are listed, so an onAwake in the first root can find objects
  // under the last.
  for (auto& r : added) wakeTree(*r);
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name) {
  auto o = std::make_shared<GameObject>(std::move(name));
  o->m_world = this;
  m_roots.push_back(o);
  return *o;
}

// The template's "scene:" paths are resolved among the current roots, before the new object joins
// them. A failed read throws before the world is changed. The object becomes a root, so its local
// position is its world position, and it is placed before waking so that onAwake sees the final
// pose.
GameObject& World::instantiate(const std::string& prefabPath, std::optional<Vec3> position,
                               std::optional<Quat> rotation) {
  SceneLoader loader(m_assets, ComponentRegistry::global(), *m_templates);
  std::shared_ptr<GameObject> o = loader.instantiate(prefabPath, &m_roots);
  if (position) o->transform().setLocalPosition(*position);
  if (rotation) o->transform().setLocalRotation(*rotation);
  o->setWorldRecursive(this);
  m_roots.push_back(o);
  wakeTree(*o);
  return *o;
}

void World::destroy(GameObject& object, float delaySeconds) {
  m_pendingDestroys.emplace_back(object.weak_from_this(),
                                 m_time + static_cast<double>(std::max(0.0f, delaySeconds)));
}

void World::destroy(Component& component) {
  m_pendingComponentDestroys.push_back(component.weak_from_this());
}

void World::destroyImmediate(GameObject& object) {
  if (object.m_destroyed) return;
  // Holds the object while detach drops the reference of its parent or of the root list.
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  destroyTree(object);
  detach(object);
}

void World::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  // unloadScene looks at this flag on roots only, so the whole tree around the object survives,
  // not just the object.
  root->m_surviveLoads = true;
}

void World::detach(GameObject& object) {
  // Without this reference the erase could free the object before its parent pointer is cleared.
  std::shared_ptr<GameObject> self = object.shared_from_this();
  if (GameObject* p = object.m_parent) {
    std::erase(p->m_children, self);
    object.m_parent = nullptr;
  } else {
    std::erase(m_roots, self);
  }
}

// Runs the closing hooks but does not unlink the object; callers detach it or drop the roots
// themselves. A(B, C) ends in the order B, C, A.
void World::destroyTree(GameObject& object) {
  if (object.m_destroyed) return;
  // Children go first, then the object's own components, as in a scene unload.
  std::vector<std::shared_ptr<GameObject>> children = object.m_children;
  for (auto& child : children) destroyTree(*child);
  // Marked before its own hooks run, so a hook that destroys this same object again returns at
  // once.
  object.m_destroyed = true;
  std::vector<std::shared_ptr<Component>> components = object.m_components;
  // All components get onDisable before the first gets onDestroy, so an onDestroy never meets a
  // sibling that still awaits its onDisable.
  for (auto& c : components) {
    if (c->m_enabledHookRan) {
      c->m_enabledHookRan = false;
      c->onDisable();
    }
  }
  for (auto& c : components) {
    c->m_destroyed = true;
    // A component that never woke, because its object was never active, gets no onDestroy.
    if (c->m_awoken) c->onDestroy();
    // Cancelling after onDestroy also removes routines and invocations which that hook started.
    m_scheduler.cancelAll(*c);
  }
}

std::vector<GameObject*> World::objectsInSceneOrder() const {
  return objectsInOrder(m_roots);
}

// "/Player/Gun" splits into the root name "Player" and the rest "Gun". Several roots may share a
// name: if the rest is not found under one, the next is tried. An empty path or "/" gives null.
GameObject* World::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : m_roots) {
    if (root->name() != first || root->m_destroyed) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// Walks the whole scene on each call and returns the first active match in scene order.
GameObject* World::findWithTag(std::string_view tag) const {
  for (GameObject* o : objectsInOrder(m_roots)) {
    if (!o->m_destroyed && o->tag() == tag && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objectsInOrder(m_roots)) {
    if (!o->m_destroyed && o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
  }
  return out;
}

// By default both the object must be active and the component enabled; includeInactive lifts both
// conditions, but destroyed ones are still passed over.
Component* World::findComponent(const ComponentType& type, bool includeInactive) const {
  for (GameObject* o : objectsInOrder(m_roots)) {
    if (o->m_destroyed || (!includeInactive && !o->activeInHierarchy())) continue;
    for (const auto& c : o->m_components) {
      if (c->m_destroyed || !c->type().isA(type)) continue;
      if (includeInactive || c->enabled()) return c.get();
    }
  }
  return nullptr;
}

// Returns how many components accepted the message. Those without such an operation are skipped
// silently, and a failed call is logged and not counted: of three components, one lacking it and
// one failing, the result is 1.
int World::sendMessage(GameObject& object, std::string_view message, const Argument& arg) {
  int received = 0;
  std::vector<std::shared_ptr<Component>> components = object.m_components;
  for (auto& c : components) {
    if (c->m_destroyed) continue;
    const OperationInfo* op = c->type().operation(message);
    if (!op) continue;
    std::string error;
    if (callOperation(*c, *op, arg, error)) {
      ++received;
    } else {
      m_log.write("message " + std::string(message) + " to " + object.path() + ": " + error);
    }
  }
  return received;
}

// ---------------------------------------------------------------- lifecycle

void World::enableComponent(Component& c) {
  if (c.m_destroyed || !c.m_object->activeInHierarchy()) return;
  if (!c.m_awoken) {
    // Set before the hook, so that enabling the component again from inside onAwake does not wake
    // it twice.
    c.m_awoken = true;
    c.onAwake();
    // onAwake may have destroyed the component or deactivated its object, in which case onEnable
    // must not follow.
    if (c.m_destroyed || !c.m_object->activeInHierarchy()) return;
  }
  // Waking does not depend on m_enabled: a disabled component on an active object gets onAwake now
  // and onEnable once it is enabled. m_enabledHookRan pairs each onEnable with one onDisable.
  if (c.m_enabled && !c.m_enabledHookRan) {
    c.m_enabledHookRan = true;
    c.onEnable();
  }
}

void World::disableComponent(Component& c) {
  if (c.m_enabledHookRan) {
    c.m_enabledHookRan = false;
    c.onDisable();
  }
  // Deactivating an object stops its routines; disabling a component alone does not.
  if (!c.m_object->activeInHierarchy()) m_scheduler.stopRoutines(c);
}

void World::wake(Component& c) {
  enableComponent(c);
}

void World::wakeTree(GameObject& root) {
  std::vector<std::shared_ptr<Component>> components;
  for (GameObject* o : objectsInOrder({root.shared_from_this()})) {
    for (const auto& c : o->m_components) components.push_back(c);
  }
  // Each component gets onAwake and then onEnable before the next one wakes, parents ahead of
  // children.
  for (auto& c : components) enableComponent(*c);
}

// A snapshot for one pass. Components added during the pass are not in it, and those in it may be
// disabled or destroyed meanwhile, so callers must check again.
void World::collectComponents(std::vector<std::shared_ptr<Component>>& out) const {
  out.clear();
  for (GameObject* o : objectsInOrder(m_roots)) {
    if (o->m_destroyed || !o->activeInHierarchy()) continue;
    for (const auto& c : o->m_components) {
      if (!c->m_destroyed && c->m_enabled) out.push_back(c);
    }
  }
}

void World::runStarts() {
  std::vector<std::shared_ptr<Component>> components;
  collectComponents(components);
  for (auto& c : components) {
    // A component disabled until now starts in the first frame that finds it enabled; one added by
    // another's onStart waits for the next frame.
    if (c->m_started || !c->isActiveAndEnabled() || c->m_destroyed) continue;
    c->m_started = true;
    c->onStart();
  }
}

void World::runUpdates() {
  std::vector<std::shared_ptr<Component>> components;
  collectComponents(components);
  for (auto& c : components) {
    // Started last frame or earlier: one created during this frame's updates waits.
    if (!c->m_started || c->m_destroyed || !c->isActiveAndEnabled()) continue;
    c->onUpdate();
  }
  // Late updates begin only after the last onUpdate has returned, and reuse the same list, so
  // components added by an update are left out.
  for (auto& c : components) {
    if (!c->m_started || c->m_destroyed || !c->isActiveAndEnabled()) continue;
    c->onLateUpdate();
  }
}

void World::runGuiPass() {
  gui::GuiInput in;
  in.screenSize = m_app.screenSize();
  in.pointer.position = m_input.pointerPosition();
  in.pointer.held = m_input.mouseButton(0);
  in.pointer.pressedThisFrame = m_input.mouseButtonDown(0);
  in.pointer.releasedThisFrame = m_input.mouseButtonUp(0);
  for (const input::Touch& t : m_input.touches()) {
    gui::TouchInput ti;
    ti.id = t.fingerId;
    ti.position = t.position;
    // The cast goes by number, so the two Phase enums must keep the same values for the same
    // phases.
    ti.phase = static_cast<gui::TouchInput::Phase>(static_cast<int>(t.phase));
    in.touches.push_back(ti);
  }
  m_gui->beginPass(in);
  std::vector<std::shared_ptr<Component>> components;
  collectComponents(components);
  for (auto& c : components) {
    if (!c->m_started || c->m_destroyed || !c->isActiveAndEnabled()) continue;
    c->onGUI();
  }
  // Still inside the pass, after the components' own onGUI calls.
  for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->lateGui();
  m_gui->endPass();
}

void World::destroyScheduled() {
  // The list is taken over first, so components queued by these hooks wait for the next frame.
  std::vector<std::weak_ptr<Component>> components = std::move(m_pendingComponentDestroys);
  m_pendingComponentDestroys.clear();
  for (auto& weak : components) {
    auto c = weak.lock();
    if (!c || c->m_destroyed) continue;
    if (c->m_enabledHookRan) {
      c->m_enabledHookRan = false;
      c->onDisable();
    }
    c->m_destroyed = true;
    if (c->m_awoken) c->onDestroy();
    m_scheduler.cancelAll(*c);
    if (c->m_object) std::erase(c->m_object->m_components, c);
  }
  // Due objects are collected before any hook runs, because a hook may call destroy and append to
  // the very list being filtered.
  std::vector<std::shared_ptr<GameObject>> due;
  std::erase_if(m_pendingDestroys, [&](const auto& entry) {
    auto o = entry.first.lock();
    if (!o) return true;
    // Allows the same microsecond of rounding as the scheduler: a time of 1.9999995 meets a due
    // time of 2.0.
    if (m_time + 1e-6 < entry.second) return false;
    due.push_back(o);
    return true;
  });
  for (auto& o : due) {
    // An object queued twice, or whose parent was due earlier in this list, is already gone.
    if (o->m_destroyed) continue;
    destroyTree(*o);
    detach(*o);
  }
}

void World::dispatchPointer() {
  // Screen-space pictures are added by the GUI layer as PointerTargets.
  std::vector<std::shared_ptr<Component>> components;
  collectComponents(components);
  std::vector<std::weak_ptr<Component>> hovered;
  const Vec2 p = m_input.pointerPosition();
  for (auto& c : components) {
    auto* target = dynamic_cast<PointerTarget*>(c.get());
    // This pass runs before runStarts, so a component receives its first pointer events in the
    // frame after its onStart.
    if (!target || !c->m_started) continue;
    if (target->containsScreenPoint(p)) hovered.push_back(c);
  }
  auto contains = [](const std::vector<std::weak_ptr<Component>>& list, const Component* c) {
    // An expired entry locks to null and so matches no live component.
    return std::any_of(list.begin(), list.end(),
                       [c](const auto& w) { return w.lock().get() == c; });
  };
  // The hook goes to all active components of the object, not only to the one that was hit.
  auto notify = [](GameObject& o, void (Component::*hook)()) {
    std::vector<std::shared_ptr<Component>> all = o.components();
    for (auto& c : all) {
      if (!c->isDestroyed() && c->isActiveAndEnabled()) ((*c).*hook)();
    }
  };
  // Last frame's list is compared with the new one: from {A, B} to {B, C}, A gets the exit, then C
  // the enter, and B neither.
  for (auto& w : m_hovered) {
    auto c = w.lock();
    if (c && !c->m_destroyed && !contains(hovered, c.get()))
      notify(*c->m_object, &Component::onPointerExit);
  }
  for (auto& w : hovered) {
    auto c = w.lock();
    if (c && !c->m_destroyed && !contains(m_hovered, c.get()))
      notify(*c->m_object, &Component::onPointerEnter);
  }
  // Overlapping targets all receive the press, not just the topmost one.
  if (m_input.mouseButtonDown(0)) {
    for (auto& w : hovered) {
      auto c = w.lock();
      if (c && !c->m_destroyed) notify(*c->m_object, &Component::onPointerDown);
    }
  }
  m_hovered = std::move(hovered);
}

// ---------------------------------------------------------------- the frame

void World::advanceTime() {
  ++m_frame;
  // The step is fixed and does not follow the wall clock. With a step of 0.02 and a time scale of
  // 0.5, m_time gains 0.01 and m_realtime 0.02. At scale 0 waits in seconds stand still, while the
  // frame count still moves and ends NextFrame waits.
  m_unscaledDeltaTime = m_fixedDeltaTime;
  m_deltaTime = m_fixedDeltaTime * m_timeScale;
  m_time += static_cast<double>(m_deltaTime);
  m_realtime += static_cast<double>(m_unscaledDeltaTime);
  m_scheduler.setClock(m_time, m_frame);
}

void World::step() {
  for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->betweenFrames();
  advanceTime();
  // Loading before input and starts lets the new scene's objects start and update in this same
  // frame.
  applyRequestedLoad();
  if (m_inputBackend) m_inputBackend->sample(m_input);
  dispatchPointer();
  runStarts();
  runUpdates();
  m_scheduler.resumeDue();
  // By index: a step may add a system (the first sound of a scene started by a collision).
  for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->step(m_deltaTime);
  // Destroys come after updates, routines and systems, and before the GUI pass, so objects now due
  // are neither given onGUI nor present at render.
  destroyScheduled();
  runGuiPass();
  for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->render();
}

}  // namespace engine
