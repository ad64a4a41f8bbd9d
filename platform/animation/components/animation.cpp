/*
 * Binds a model file to the objects below a game object and moves them with its clips. bind()
 * loads the model, makes its Animator and pairs rig parts with descendants of the same name;
 * advance() then steps the Animator and copies its pose onto those objects. Before onAwake() there
 * is no Animator, so play() and crossFade() return false. m_poseDirty asks advance() for one write
 * even when nothing plays.
 */
#include "platform/animation/components/animation.h"

#include "platform/animation/components/animation_system.h"
#include "platform/animation/components/model_part.h"
#include "platform/animation/model_loader.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace anim {

void Animation::describe(engine::Binding<Animation>& b) {
  b.name("Animation")
      .check(&Animation::checkClip)
      .field("model", &Animation::model)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("spawnParts", &Animation::spawnParts)
      .op("Play", &Animation::Play)
      .op("CrossFade", &Animation::CrossFade)
      .op("Stop", &Animation::Stop);
}

namespace {

// Depth-first, so a match deeper under an earlier child wins over a later sibling. Destroyed
// objects are skipped with all below them.
engine::GameObject* findDescendant(const engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->isDestroyed()) continue;
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void Animation::setModel(const engine::ModelAsset& asset) {
  model = asset;
  // Until onAwake() the asset is just stored; afterwards the new model is bound at once, and
  // whatever was playing is gone.
  if (m_awake) bind();
}

bool Animation::play(std::string_view clipName) {
  if (!knows(clipName)) return false;
  // knows() passes only when a model is bound, and bind() makes the Animator together with it, so
  // m_animator holds a value here.
  m_animator->play(clipName);
  m_poseDirty = true;
  return true;
}

bool Animation::crossFade(std::string_view clipName, float seconds) {
  if (!knows(clipName)) return false;
  m_animator->crossFade(clipName, seconds);
  m_poseDirty = true;
  return true;
}

void Animation::stop() {
  if (!m_animator) return;
  m_animator->stop();
  // Makes advance() write the rest pose once, although nothing plays any more.
  m_poseDirty = true;
}

bool Animation::isPlaying(std::string_view clipName) const {
  return m_animator && m_animator->isPlaying(clipName);
}

bool Animation::isPlaying() const {
  return m_animator && m_animator->isPlaying();
}

std::string_view Animation::currentClip() const {
  return m_animator ? m_animator->currentClip() : std::string_view();
}

engine::GameObject* Animation::partObject(std::string_view partName) const {
  if (!m_model) return nullptr;
  const int index = m_model->rig.find(partName);
  if (index < 0 || static_cast<size_t>(index) >= m_parts.size()) return nullptr;
  return m_parts[static_cast<size_t>(index)].lock().get();
}

void Animation::onAwake() {
  m_awake = true;
  bind();
}

void Animation::onEnable() {
  AnimationSystem::of(*world()).enroll(*this);
}

void Animation::onStart() {
  if (playAutomatically && !clip.empty()) play(clip);
}

void Animation::onDisable() {
  // Looked up, not created: the world may be shutting its systems down.
  if (auto* system = world()->system<AnimationSystem>()) system->withdraw(*this);
}

void Animation::bind() {
  // Cleared first, so an empty or failed model leaves no Animator or part list from the previous
  // one, and advance() returns early.
  m_model.reset();
  m_animator.reset();
  m_parts.clear();
  m_poseDirty = true;
  if (model.empty()) return;
  m_model = AnimationSystem::of(*world()).model(model.path);
  if (!m_model) return;
  m_animator.emplace(m_model);
  bindParts();
}

void Animation::bindParts() {
  const Rig& rig = m_model->rig;
  m_parts.assign(static_cast<size_t>(rig.size()), {});
  for (int i = 0; i < rig.size(); ++i) {
    const Part& part = rig.part(i);
    engine::GameObject* object = findDescendant(gameObject(), part.name);
    if (!object && spawnParts) {
      engine::GameObject* parent = &gameObject();
      if (part.parent >= 0) {
        // m_parts fills in index order, so the parent's object is found only when the parent comes
        // earlier in the rig; otherwise the part hangs from the component's own object.
        if (auto p = m_parts[static_cast<size_t>(part.parent)].lock()) parent = p.get();
      }
      object = &world()->createObject(part.name);
      object->transform().setParent(&parent->transform(), false);
      object->transform().setLocalPosition(part.rest.position);
      object->transform().setLocalRotation(part.rest.rotation);
      object->transform().setLocalScale(part.rest.scale);
    }
    // The entry stays empty but keeps its place, as m_parts is indexed by rig part; writePose()
    // skips it.
    if (!object) continue;
    m_parts[static_cast<size_t>(i)] = object->weak_from_this();
    if (spawnParts && !object->getComponent<ModelPart>()) {
      object->addComponent<ModelPart>()->setShape(part.shape);
    }
  }
}

bool Animation::knows(std::string_view clipName) {
  if (m_model && m_model->findClip(clipName) >= 0) return true;
  // insert() reports success only for a name not seen before, so game code asking for a missing
  // clip every frame logs one line.
  if (m_reportedClips.insert(std::string(clipName)).second) {
    world()->log().write(gameObject().path() + ": no clip \"" + std::string(clipName) + "\"");
  }
  return false;
}

void Animation::advance(float deltaTime) {
  if (!m_animator) return;
  // Read before update(), so the step in which a once-clip ends still writes its last pose.
  const bool wasPlaying = m_animator->isPlaying();
  m_animator->update(deltaTime);
  // A stopped animator's pose stays put, so game code may move the parts of a still animal.
  if (!wasPlaying && !m_poseDirty) return;
  writePose();
  m_poseDirty = false;
}

void Animation::writePose() {
  for (size_t i = 0; i < m_parts.size(); ++i) {
    auto object = m_parts[i].lock();
    if (!object || object->isDestroyed()) continue;
    const Trs& pose = m_animator->localPose(static_cast<int>(i));
    engine::Transform& t = object->transform();
    t.setLocalPosition(pose.position);
    t.setLocalRotation(pose.rotation);
    t.setLocalScale(pose.scale);
  }
}

// Returns "" when there is nothing to compare, including a model path that does not resolve. For a
// missing clip the message lists those the file has, such as: (its clips: walk, death).
std::string Animation::checkClip(const Animation& a, const engine::Assets& assets) {
  if (a.clip.empty() || a.model.empty()) return "";
  const std::optional<std::filesystem::path> file = assets.resolve(a.model.path);
  if (!file) return "";
  try {
    const Model m = loadModel(*file);
    if (m.findClip(a.clip) >= 0) return "";
    std::string known;
    for (const Clip& c : m.clips) known += (known.empty() ? "" : ", ") + c.name;
    return "clip \"" + a.clip + "\" is not in " + a.model.path +
           " (its clips: " + (known.empty() ? "none" : known) + ")";
  } catch (const ModelError& e) {
    return e.what();
  }
}

void registerAnimationComponents() {
  engine::AssetContentCheck<engine::ModelAsset>::check = [](const std::filesystem::path& file) {
    try {
      // The model is loaded and dropped; just the ModelError text matters, and "" means that it
      // loaded.
      loadModel(file);
      return std::string();
    } catch (const ModelError& e) {
      return std::string(e.what());
    }
  };
  auto& r = engine::ComponentRegistry::global();
  r.add<Animation>();
  r.add<ModelPart>();
}

}  // namespace anim
