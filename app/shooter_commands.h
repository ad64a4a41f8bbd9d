// The runner's shooter commands:
//   hit PATH             a bullet strikes the collider at PATH, as a fired one would: the
//                        collider's hit markers are told and its rigid body takes the hit force
//                        of a bullet tuned by the present loadout;
//   hit PATH head|body   the same on the first head-hit or body-hit marker's collider found in
//                        the animal object at PATH (the object itself or its descendants).
//   look PATH            the first-person view turns to the middle of the object at PATH (its
//                        body collider's centre when it has one), as a player's drag would end.
// A path that names nothing, an object without a collider or without such a marker, or another
// word than head or body stops the run with exit status 2.
#pragma once

#include "app/scenario_runner.h"

namespace app {

void addShooterCommands(ScenarioRunner& runner, engine::World& world);

}  // namespace app
