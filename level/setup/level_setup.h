// The set-up component of every level scene. Once per scene load it reads the level flags and
// applies the rows of its table that apply (see SetupTable): it puts the time scale back to 1
// when the table says so, then for each row moves the player to the row's camera point (position,
// then rotation), turns the fog on for a fog row (the dark fog, light and moon of night for a
// night row), and activates the row's objects while deactivating every other switched object. A
// scene started with none of its flags at 1 keeps every object, and the player, as the scene
// placed them. The last row applied names the animal the kill counter shows (killIcon); with no
// row applied the counter shows no animal.
//
// It acts when it wakes, as the scene goes live. Scenes list its object first, so the animals it
// switches off never run at all and the player's rig wakes already standing at its camera point.
//
// The scenes know it by the names the level scenes have always used (setup_components.h).
#pragma once

#include "level/setup/setup_table.h"
#include "platform/engine/component_of.h"

#include <vector>

namespace engine {
class World;
}

namespace level {

class LevelSetup : public engine::ComponentOf<LevelSetup> {
 public:
  static void describe(engine::Binding<LevelSetup>& b);

  void onAwake() override;

  SetupTable setup;
  // The kill icon of the level being played; none until a row applies.
  gui::Texture killIcon;
};

// Reads the flags from the world's store and applies the rows of `table` that apply. Returns the
// last row applied, the one whose level is played; null when none applies.
const SetupRow* applySetup(engine::World& world, const SetupTable& table);

// The kill icon of the running scene's level; none in a scene without a set-up or a row applied.
gui::Texture sceneKillIcon(const engine::World& world);

// The unlock groups of the running scene's set-up; none in a scene without one.
std::vector<UnlockGroup> sceneUnlockGroups(const engine::World& world);

}  // namespace level
