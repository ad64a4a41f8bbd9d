/*
 * Drives a bear that runs straight at the player and wears the player's health down at close
 * range. onUpdate is a chain of early returns, so a frame ends in just one of death, circuit walk,
 * bite or run. The walk and the run both steer through the inherited targetPosition, which is why
 * a chase affects the circuit that follows it.
 */
#include "animals/ground/bear_enemy1.h"

#include "animals/damage/death_step.h"
#include "animals/ground/bear_family.h"
#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace animals {

void BearEnemy1::describe(engine::Binding<BearEnemy1>& b) {
  b.name("BearEnemy1")
      .field("Myself", &BearEnemy1::Myself)
      .field("Speed", &BearEnemy1::Speed)
      .field("runspeed", &BearEnemy1::runspeed)
      .field("myplayer", &BearEnemy1::myplayer)
      .field("deathsound", &BearEnemy1::deathsound)
      .field("objname", &BearEnemy1::objname)
      .field("animstatus", &BearEnemy1::animstatus)
      .field("death", &BearEnemy1::death)
      .field("distance", &BearEnemy1::distance);
  bindWaypointCircuit(b);
}

void BearEnemy1::onStart() {
  animstatus = true;
  death = false;
  objname = gameObject().name();
  startBearCircuit(*this, *this, modelOr(Myself, *this), kMaulingBear);
}

void BearEnemy1::onUpdate() {
  engine::GameObject& model = modelOr(Myself, *this);
  // Must come before the return below to reach dead bears too; the distance further down is then
  // measured from the snapped height.
  snapToGround(model);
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
  if (distance >= kMaulingBear.alertRange) {
    walkCircuit(*this, *this, model, kMaulingBear, Speed);
    return;
  }
  if (distance <= kMaulingBear.biteRange) {
    playOn(model, kMaulingBear.bite);
    // The test is made before the subtraction, so health can end below zero: 0.4 becomes -0.4, and
    // later bites take nothing more.
    if (level::playState(*world()).playerhealth >= 0.0f) {
      level::playState(*world()).playerhealth -= kHealthPerBite;
    }
    return;
  }
  // Reached only between 5 m and 50 m, so myplayer is set: a missing player gives an infinite
  // distance and the circuit walk.
  runAtPlayer(*this, *this, model, kMaulingBear, *myplayer, runspeed * world()->deltaTime());
}

}  // namespace animals
