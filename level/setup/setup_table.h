// A level scene's set-up as data: which pre-placed objects play in each of the scene's levels,
// where the player stands, whether the fog comes on and which animal the kill counter shows. The
// scene file writes the table as the `setup` field of its set-up component (see setup_table_codec.h
// for the format); the component applies it when the scene starts (LevelSetup), and the mission
// controller derives from the same rows which levels a win opens (unlockGroups).
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/gui/draw_call.h"
#include "progress/progress_keys.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace level {

struct SetupRow {
  std::string flag;                                     // the stored flag that selects the row
  engine::Ref<engine::GameObject> camera;               // null: the player stays where it is
  bool fog = false;                                     // turn the fog on and set kFogAmbient
  bool night = false;                                   // dark fog and kNightAmbient instead
  bool unlocks = true;                                  // a win with this flag opens the next level
  std::vector<engine::Ref<engine::GameObject>> active;  // on; every other switched object off
  gui::Texture icon;  // the kill counter's picture of the animal this level hunts
};

enum class Evaluation {
  // Consecutive rows of one animal form a group; only the first row of a group whose flag is set
  // applies, and a later group's row overrides an earlier one's. A flag of no animal's levels
  // (a campaign flag) is a group of its own.
  FirstPerAnimal,
  // Every row whose flag is set applies, in table order; a later one overrides an earlier one.
  EveryRow,
};

struct SetupTable {
  Evaluation evaluation = Evaluation::FirstPerAnimal;
  bool resetsTimeScale = false;                           // time scale 1 before any row
  engine::Ref<engine::GameObject> player;                 // moved by rows with a camera point
  std::vector<engine::Ref<engine::GameObject>> switched;  // every object the rows switch
  std::vector<SetupRow> rows;
};

// The ambient light that the fog rows set.
inline constexpr engine::Color kFogAmbient{0.64f, 0.665f, 0.687f, 1.0f};
// A night row darkens a day scene to the look of the night meadow: its fog and ambient light.
inline constexpr engine::Color kNightFog{0.078f, 0.102f, 0.149f, 1.0f};
inline constexpr engine::Color kNightAmbient{0.173f, 0.204f, 0.278f, 1.0f};

// One of the 48 level flags, read back: "RabbitLevel5" is the rabbit's level 5.
struct AnimalLevel {
  progress::Animal animal;
  int level;  // 1..8
};
std::optional<AnimalLevel> animalLevelOf(std::string_view flag);

// The rows that apply, in the order they are applied, given which flags are set.
std::vector<const SetupRow*> rowsToApply(const SetupTable& table,
                                         const std::function<bool(const SetupRow&)>& flagSet);

// The levels of one animal that a win examines, in row order.
struct UnlockGroup {
  progress::Animal animal;
  std::vector<int> levels;
};

// One group per animal, in the order of its first unlocking row; rows that say `unlocks: false`
// (the campaign's) are left out.
std::vector<UnlockGroup> unlockGroups(const SetupTable& table);

}  // namespace level
