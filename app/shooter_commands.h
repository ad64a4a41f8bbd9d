// The runner's shooter commands:
//   hit PATH             a bullet strikes the collider at PATH, as a fired one would: the
//                        collider's hit markers are told and its rigid body takes the hit force
//                        of a bullet tuned by the present loadout;
//   hit PATH head|body   the same on the first head-hit or body-hit marker's collider found in
//                        the animal object at PATH (the object itself or its descendants).
// A path that names nothing, an object without a collider or without such a marker, another
// word than head or body, or (aim) a scene without a first-person look stops the run with exit
// status 2.
#pragma once

#include "app/scenario_runner.h"

namespace app {

void addShooterCommands(ScenarioRunner& runner, engine::World& world);

}  // namespace app
