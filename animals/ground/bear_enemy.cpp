/*
 * Drives a bear that walks a circuit, then runs through two ambush points and finally charges the
 * player. onUpdate checks for a hit first, then for a shot fired and the player's range, and only
 * then lets ambush and goForPlayer act. The ambush progress lives in fields, so it carries over
 * from frame to frame. A bite starts a routine that outlasts the frame and can end the mission.
 */
#include "animals/ground/bear_enemy.h"

#include "animals/damage/death_step.h"
#include "animals/ground/bear_family.h"
#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace animals {

void BearEnemy::describe(engine::Binding<BearEnemy>& b) {
  b.name("BearEnemy")
      .field("Myself", &BearEnemy::Myself)
      .field("Speed", &BearEnemy::Speed)
      .field("myplayer", &BearEnemy::myplayer)
      .field("objname", &BearEnemy::objname)
      .field("animstatus", &BearEnemy::animstatus)
      .field("death", &BearEnemy::death)
      .field("distance", &BearEnemy::distance)
      .field("runattack1", &BearEnemy::runattack1)
      .field("runattack2", &BearEnemy::runattack2)
      .field("attackpoint", &BearEnemy::attackpoint)
      .field("point", &BearEnemy::point)
      .field("attackposition", &BearEnemy::attackposition)
      .field("playertarget", &BearEnemy::playertarget);
  bindWaypointCircuit(b);
}

void BearEnemy::onStart() {
  animstatus = true;
  death = false;
  point = 0;
  runattack1 = true;
  runattack2 = false;
  playertarget = false;
  objname = gameObject().name();
  startBearCircuit(*this, *this, modelOr(Myself, *this), kAmbushBear);
}

void BearEnemy::onUpdate() {
  if (level::playState(*world()).gameover || death) return;
  engine::GameObject& model = modelOr(Myself, *this);
  if (animstatus && struckByLastBodyHit(*world(), objname)) {
    const DeathStep step{
        .clip = std::string(kAmbushBear.death), .model = &model, .countKill = false};
    runDeathStep(*this, step, animstatus, death);
    return;
  }
  if (!level::playState(*world()).firestatus) {
    walkCircuit(*this, *this, model, kAmbushBear, Speed);
    return;
  }
  distance = distanceToPlayer(model, myplayer.get());
  // The distance is infinite without a player, so such a bear turns back to its circuit here and
  // goForPlayer can dereference myplayer.
  if (distance >= kAmbushBear.alertRange) {
    walkCircuit(*this, *this, model, kAmbushBear, Speed);
    return;
  }
  // Once playertarget is set, ambush is no longer called and the bear charges whenever the player
  // is in range.
  if (!playertarget && !ambush(model)) return;
  goForPlayer(model);
}

// The two runattack flags make each leg's setup run once, while point says which leg is being run.
bool BearEnemy::ambush(engine::GameObject& model) {
  if (runattack1) {
    // The upper bound is exclusive: the draw gives 1, 2 or 3, so the tag is "Attack1" to
    // "Attack3".
    attackpoint = world()->random().range(1, 4);
    point = 1;
    runattack1 = false;
  }
  if (runattack2) {
    attackpoint = kLastAmbushPoint;
    point = 2;
    runattack2 = false;
  }
  const std::string tag = kAmbushTagPrefix + std::to_string(attackpoint);
  // With no object under this tag, attackposition keeps its previous value.
  if (const engine::GameObject* ambushPoint = world()->findWithTag(tag)) {
    attackposition = ambushPoint->transform().position();
  }

  if (point == 1) {
    if (engine::approximatelyEqual(transform().position(), attackposition)) {
      // Only the flag is set here. The setup for the second leg stands above this test, so point
      // becomes 2 in the next frame.
      runattack2 = true;
    } else {
      runToAmbushPoint(model);
    }
  }
  if (point == 2) {
    if (!engine::approximatelyEqual(transform().position(), attackposition)) {
      runToAmbushPoint(model);
      return false;
    }
    // Arrival makes the function return true at once, so the charge begins without losing a frame.
    playertarget = true;
  }
  return playertarget;
}

void BearEnemy::runToAmbushPoint(engine::GameObject& model) {
  playOn(model, kAmbushBear.run);
  transform().lookAt(attackposition);
  // The step never overshoots: at dt 0.02 it is at most 0.08 m and ends exactly on the goal, which
  // lets the equality tests in ambush succeed.
  transform().setPosition(engine::moveTowards(transform().position(), attackposition,
                                              kAmbushSpeed * world()->deltaTime()));
}

void BearEnemy::goForPlayer(engine::GameObject& model) {
  if (distance <= kAmbushBear.biteRange) {
    playOn(model, kAmbushBear.bite);
    startRoutine(waitfordeath());
    return;
  }
  runAtPlayer(*this, *this, model, kAmbushBear, *myplayer, kChargeSpeed * world()->deltaTime());
}

engine::Routine BearEnemy::waitfordeath() {
  co_await engine::WaitForSeconds{kGameEndSeconds};
  // Death is looked at after the wait, so killing the bear within the two seconds saves the
  // mission. Moving out of bite range does not cancel the routine.
  if (death) co_return;
  // The mission fails with the freeze, so the failure panel reports the loss and its earnings.
  level::playState(*world()).gameover = true;
  level::playState(*world()).missionfailed = true;
  world()->setTimeScale(0.0f);
}

}  // namespace animals
