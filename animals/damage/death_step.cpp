/*
 * Carries out an animal's death and tells whether the last body hit struck it. The two parts are
 * independent: the looping and wandering birds use the name test alone and then fall in their own
 * way.
 */
#include "animals/damage/death_step.h"

#include "level/dragon_counter.h"
#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"
#include "platform/physics/components/collider.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace animals {

void runDeathStep(engine::Component& controller, const DeathStep& step, bool& alive, bool& dead) {
  engine::World* world = controller.world();
  if (step.sound && !step.sound->empty() && world &&
      world->store().getInt(progress::keys::FX) == 1) {
    if (auto* source = controller.getComponent<audio::AudioSource>()) {
      source->playOneShot(*step.sound);
    }
  }
  // The tag goes on the controller's own object even when a separate model is given; an AnimalCall
  // on that object reads it and falls silent.
  controller.gameObject().setTag("deadbody");
  engine::GameObject& model = step.model ? *step.model : controller.gameObject();
  // An empty clip or a missing animation skips this part alone; the steps after it still run.
  if (!step.clip.empty()) {
    if (auto* animation = model.getComponent<anim::Animation>()) animation->play(step.clip);
  }
  if (step.disableCollider) {
    if (auto* collider = model.getComponent<physics::Collider>()) collider->setEnabled(false);
  }
  alive = false;
  if (step.countKill) ++level::playState(*controller.world()).killedanimals;
  dead = true;
}

bool struckByLastBodyHit(engine::World& world, const std::string& rememberedName) {
  return rememberedName == shooter::BodyHitMarker::lastBodyHitName(world);
}

}  // namespace animals
