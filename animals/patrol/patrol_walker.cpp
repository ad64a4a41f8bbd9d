/*
 * Drives the wolf, boar and rabbit walkers through one class whose row in kWalkers supplies clips
 * and waits. Registration ties each scene name to its row, onStart brings the animal to life and
 * onUpdate snaps it to the ground, then either kills it or patrols.
 */
#include "animals/patrol/patrol_walker.h"

#include "level/gui_controller.h"
#include "platform/engine/component_type.h"

#include <array>

namespace animals {

namespace {

// Clips and waits (start point, phases 1 to 4, seconds) of the walkers.
constexpr std::array<WalkerKind, 3> kWalkers{{
    {"Wolf_Controller_New",
     {"walk",
      {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
      {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "death"},
    {"BoarController_Walk",
     {"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "death"},
    // The rabbit hops: it moves with "run" on every leg.
    {"Rabbit_ControllerNew",
     {"run", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {2.0f, 2.0f, 2.0f, 2.8f, 2.0f}},
     "death"},
}};

}  // namespace

std::span<const WalkerKind> walkerKinds() {
  return kWalkers;
}

void PatrolWalker::describe(engine::Binding<PatrolWalker>& b) {
  b.name("PatrolWalker")
      .field("moveSpeed", &PatrolWalker::moveSpeed)
      .field("rotationSpeed", &PatrolWalker::rotationSpeed);
  bindPatrolPoints(b);
  b.field("deathsound", &PatrolWalker::deathsound);
}

void PatrolWalker::onStart() {
  death = false;
  animstate = true;
  rememberName();
}

void PatrolWalker::onUpdate() {
  snapToGround();
  // Tested after the snap, so a dead walker still follows the terrain height but plays no further
  // clip.
  if (level::playState(*world()).gameover || death) return;
  if (struckByBodyHit()) {
    die(m_kind->deathClip);
    return;
  }
  patrol(m_kind->patrol);
}

void registerPatrolWalkers(engine::ComponentRegistry& registry) {
  for (const WalkerKind& kind : kWalkers) {
    // The stored pointer stays valid because kWalkers has static storage; a walker made without
    // this setter keeps the first row, the wolf's.
    registry.add<PatrolWalker>(std::string(kind.sceneName),
                               [&kind](PatrolWalker& walker) { walker.m_kind = &kind; });
  }
}

}  // namespace animals
