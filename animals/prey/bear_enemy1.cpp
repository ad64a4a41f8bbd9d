/*
 * Walks a bear round its circuit until firestatus is set, then picks walking, biting or running by
 * distance to the player. Start takes the hit name from the component's own object, and each frame
 * tests body hits against that name before any movement. A hit runs the death step and ends the
 * frame.
 */
#include "animals/prey/bear_enemy1.h"

#include "animals/death_step.h"
#include "animals/prey/bear_family.h"
#include "animals/prey/model_actions.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/engine/world.h"

namespace animals {

void BearEnemy1::onStart() {
  animstatus = true;
  death = false;
  objname = gameObject().name();
  startBearCircuit(*this, *this, modelOr(Myself, *this), kMaulingBear);
}

void BearEnemy1::onUpdate() {
  engine::GameObject& model = modelOr(Myself, *this);
  snapToGround(model);
  // The snap above comes before this exit, so a dead bear, or one in a finished mission, still
  // stays on the ground.
  if (level::playState(*world()).gameover || death) return;
  if (animstatus && struckByLastBodyHit(*world(), objname)) {
    const DeathStep step{
        .sound = &deathsound, .clip = std::string(kMaulingBear.death), .model = &model};
    runDeathStep(*this, step, animstatus, death);
    return;
  }
  if (!level::playState(*world()).firestatus) {
    walkCircuit(*this, *this, model, kMaulingBear, Speed);
    return;
  }
  distance = distanceToPlayer(model, myplayer.get());
  // At alertRange or beyond the bear keeps walking; at biteRange or nearer it bites; in between it
  // falls through to the run below.
  if (distance >= kMaulingBear.alertRange) {
    walkCircuit(*this, *this, model, kMaulingBear, Speed);
    return;
  }
  if (distance <= kMaulingBear.biteRange) {
    playOn(model, kMaulingBear.bite);
    if (level::playState(*world()).playerhealth >= 0.0f) {
      level::playState(*world()).playerhealth -= kHealthPerBite;
    }
    return;
  }
  runAtPlayer(*this, *this, model, kMaulingBear, *myplayer, runspeed * world()->deltaTime());
}

}  // namespace animals
