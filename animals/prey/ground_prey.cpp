/*
 * Start and frame step shared by the ground prey, with a kind record choosing how they differ.
 * Start settles the model and returns the hit name, which the caller keeps and hands back each
 * frame in the state along with its alive and dead flags.
 */
#include "animals/prey/ground_prey.h"

#include "animals/death_step.h"
#include "animals/prey/model_actions.h"
#include "level/gui_controller.h"

namespace animals {

std::string startGroundPrey(engine::Component& prey, const GroundPreyKind& kind,
                            engine::Ref<engine::GameObject>& model) {
  // Comes before the name is read, because a Model hit name is looked up through this reference.
  if (kind.modelIsOwnObject) model = prey.gameObject().ref();
  return kind.hitName == HitNameOf::Model ? modelOr(model, prey).name() : prey.gameObject().name();
}

// Returns true only while the animal lives and the mission runs, so a caller knows it may move it.
// The frame of the killing hit already returns false.
bool groundPreyFrame(engine::Component& prey, const GroundPreyKind& kind,
                     const GroundPreyState& state) {
  if (kind.snapsModel) snapToGround(state.model);
  if (level::playState(*prey.world()).gameover || state.dead) return false;
  if (state.alive && struckByLastBodyHit(*prey.world(), state.hitName)) {
    const DeathStep step{.sound = &state.deathsound,
                         .clip = std::string(kGroundPreyDeathClip),
                         .model = &state.model};
    runDeathStep(prey, step, state.alive, state.dead);
    return false;
  }
  switch (kind.idle) {
    case IdleStart::None:
      break;
    case IdleStart::CrossFade:
      crossFadeOn(state.model, kind.idleClip);
      break;
    case IdleStart::Play:
      playOn(state.model, kind.idleClip);
      break;
  }
  return true;
}

}  // namespace animals
