// What the tests see of a level's animals: which of a level's switched objects are animals, where
// the hunter looks from, and where a shot at an animal's body aims.
#pragma once

#include "platform/engine/game_object.h"
#include "tests/level_setup/level_world.h"

#include <string>
#include <vector>

namespace animals_in_levels_tests {

using level_setup_tests::LevelWorld;
using level_setup_tests::RowCase;

// The animals a level switches on (its row's active objects less the scenery), by root name.
std::vector<std::string> animalsOf(const LevelWorld& w, const RowCase& row);

// Eagles and ducks fly; every other animal keeps to the ground.
bool isBird(const std::string& name);

// The rig's camera position, where every shot starts.
engine::Vec3 eyeOf(const LevelWorld& w);

// The middle of the animal's body collider, in world space.
engine::Vec3 bodyCentre(engine::GameObject& animal);

// Muzzle speed of the starting rifle's bullets ("Gun" 1: 300 N s on a 0.5 kg bullet), m/s.
inline constexpr float kMuzzleSpeed = 600.0f;

// Turns the rig so that its camera looks at `target`, held over by the bullet's drop on the way,
// as a hunter's drag would.
void aimAt(LevelWorld& w, engine::Vec3 target);

// Whether a ray from the eye towards the animal's body first strikes that body's collider.
bool hittableFrom(const LevelWorld& w, engine::Vec3 eye, engine::GameObject& animal);

}  // namespace animals_in_levels_tests
