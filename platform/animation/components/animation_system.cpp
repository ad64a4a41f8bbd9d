/*
 * Creates a world's system on first request, answers model requests from a cache keyed by asset
 * path, and hands each step's time to the enrolled animations in turn.
 */
#include "platform/animation/components/animation_system.h"

#include "platform/animation/components/animation.h"
#include "platform/animation/model_loader.h"

namespace anim {

AnimationSystem& AnimationSystem::of(engine::World& world) {
  if (auto* s = world.system<AnimationSystem>()) return *s;
  return world.addSystem(std::make_unique<AnimationSystem>(world));
}

std::shared_ptr<const Model> AnimationSystem::model(const std::string& assetPath) {
  if (auto it = m_models.find(assetPath); it != m_models.end()) return it->second;
  std::shared_ptr<const Model> loaded;
  if (auto file = m_world.assets().resolve(assetPath)) {
    try {
      loaded = std::make_shared<const Model>(loadModel(*file));
    } catch (const ModelError& e) {
      m_world.log().write(e.what());
    }
  } else {
    m_world.log().write(m_world.assets().problem(assetPath));
  }
  // A failed load is stored as null too, so later requests for the path return at the lookup above
  // and neither read the file nor log again.
  m_models.emplace(assetPath, loaded);
  return loaded;
}

void AnimationSystem::step(float deltaTime) {
  for (Animation* animation : m_active) animation->advance(deltaTime);
}

}  // namespace anim
