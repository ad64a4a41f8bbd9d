#include "animals/patrol/predator_animal.h"

#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/engine/world.h"

#include <array>

namespace animals {

namespace {

// Clips, waits (start point, phases 1 to 4, seconds) and bites of the attacking kinds, in the
// order of Predator.
constexpr std::array<PredatorKind, 3> kPredators{{
    // Lion: mauls within its attackdistance, still running while 3 or more away, and faces the
    // player to maul.
    {{"walk", {"idle", "idle", "idle", "idle", "idle"}, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "run",
     "idle",
     2.0f,
     {kReach, Approach::AtOrBeyond, std::nullopt, "clawsAttackCombo", 1.0f, true},
     "death"},
    // Wolf: bites within 4; exactly 4 away it neither runs nor bites.
    {{"walk",
      {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
      {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "run",
     "idleLookAround",
     3.0f,
     {4.0f, Approach::Beyond, 4.0f, "standBite", 1.0f, false},
     "death"},
    // Snow bear: chases the player directly and bites within 3.
    {{"walk",
      {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"},
      {2.0f, 2.5f, 2.0f, 2.5f, 2.0f}},
     "run",
     "idle4Legs",
     2.0f,
     {kReach, Approach::Beyond, kReach, "2LegsBiteAttack", 0.8f, false},
     "4LegsDeath"},
}};

}  // namespace

const PredatorKind& predatorKind(Predator predator) {
  return kPredators[static_cast<size_t>(predator)];
}

void PredatorAnimal::bitePlayer(const PredatorKind& kind, float reach) {
  const Bite& bite = kind.bite;
  const std::optional<float> d = approach(player, bite.runReach, bite.rule, kind.running, runSpeed);
  if (!d || *d >= reach) return;
  play(bite.clip);
  if (bite.facePlayer) model()->lookAt(player->transform().position());
  if (level::playState(*world()).playerhealth >= 0.0f)
    level::playState(*world()).playerhealth -= bite.drain;
}

void ChargingPredator::startCharger() {
  attacknumber = 1.0f;
  bulletfire = false;
  death = false;
  attackmode = false;
  animstate = true;
  rememberName();
}

void ChargingPredator::chargerFrame(
    const PredatorKind& kind, std::span<const engine::Ref<engine::GameObject>* const> attackPoints,
    float biteReach) {
  snapToGround();
  if (level::playState(*world()).gameover) return;
  if (level::playState(*world()).firestatus && !death && !attackmode) {
    startRoutine(waitLook(kind.alertSeconds, bulletfire, attackmode));
    play(kind.alertClip);
  }
  if (struckByBodyHit()) die(kind.deathClip);
  if (attackmode && !death &&
      followPoints(attackPoints, attacknumber, Approach::AtOrBeyond, kind.running, runSpeed)) {
    bitePlayer(kind, biteReach);
  }
  if (bulletfire) return;
  patrol(kind.patrol);
}

}  // namespace animals
