/*
 * Small operations on an animal's model that tolerate missing pieces: without a model, animation,
 * world or terrain they fall back or do nothing, so controllers can call them every frame
 * unchecked.
 */
#include "animals/ground/model_actions.h"

#include "platform/animation/components/animation.h"
#include "platform/engine/world.h"
#include "platform/physics/components/terrain.h"

namespace animals {

engine::GameObject& modelOr(const engine::Ref<engine::GameObject>& model,
                            engine::Component& controller) {
  engine::GameObject* object = model.get();
  return object ? *object : controller.gameObject();
}

void playOn(engine::GameObject& model, std::string_view clip) {
  if (auto* animation = model.getComponent<anim::Animation>()) animation->play(clip);
}

void crossFadeOn(engine::GameObject& model, std::string_view clip, float seconds) {
  if (auto* animation = model.getComponent<anim::Animation>()) animation->crossFade(clip, seconds);
}

void snapToGround(engine::GameObject& model) {
  engine::World* world = model.world();
  if (!world) return;
  const physics::Terrain* terrain = physics::Terrain::active(*world);
  if (!terrain) return;
  // Only the height changes: a model at (10, 7, 4) over terrain of height 2.5 ends at (10, 2.5,
  // 4).
  engine::Vec3 p = model.transform().position();
  p.y = terrain->heightAt(p.x, p.z);
  model.transform().setPosition(p);
}

}  // namespace animals
