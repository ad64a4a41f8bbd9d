#include "animals/predators/patrol_walker.h"

#include "level/gui_controller.h"

#include <array>

namespace animals {

namespace {

// Clips and waits (start point, phases 1 to 4, seconds) of the walkers, in the order of Walker.
constexpr std::array<WalkerKind, 3> kWalkers{{
    // Wolf_Controller_New
    {{"walk",
      {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
      {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "death"},
    // BoarController_Walk
    {{"walk", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "death"},
    // Rabbit_ControllerNew: it hops along every leg.
    {{"run", {"idle1", "idle2", "idle1", "idle2", "idle1"}, {2.0f, 2.0f, 2.0f, 2.8f, 2.0f}},
     "death"},
}};

}  // namespace

const WalkerKind& walkerKind(Walker walker) {
  return kWalkers[static_cast<size_t>(walker)];
}

void PatrolWalker::startWalker() {
  death = false;
  animstate = true;
  rememberName();
}

void PatrolWalker::walkerFrame(const WalkerKind& kind) {
  snapToGround();
  if (level::playState(*world()).gameover || death) return;
  if (struckByBodyHit()) {
    die(kind.deathClip);
    return;
  }
  patrol(kind.patrol);
}

}  // namespace animals
