// The 48 level buttons of level selection as one table (assets/data/level_buttons.yaml) and the
// one behaviour they share: the hand-over of a mission to its level scene.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
class World;
}  // namespace engine

namespace store {
class Store;
}

namespace menus {

inline constexpr std::string_view kLevelButtonsFile = "data/level_buttons.yaml";

struct LevelButton {
  std::string flag;                      // one of the 48 level flags, set to 1
  int32_t killTarget = 0;                // DragonCounter.totalanimals
  int32_t timeLimit = 0;                 // GUI_Controller.time_Limit, whole seconds
  std::string scene;                     // the level scene loaded
  std::string missionLine;               // GUI_Controller.hint
  std::vector<std::string> alsoCleared;  // level flags of other animals that its scene examines
};

// Reads the table: every level flag once, each with a kill target and time limit of at least 1,
// a mission line and an existing scene. Throws engine::FileError "file:line:col: ...".
std::vector<LevelButton> readLevelButtons(
    const engine::Assets& assets, const std::string& assetPath = std::string(kLevelButtonsFile));

// The button of `flag`; null when no button sets it.
const LevelButton* findLevelButton(std::span<const LevelButton> buttons, std::string_view flag);

// What a level button does before its scene loads, in this order: its flag = 1 and the animal's
// other seven flags = 0 (in level order), the `alsoCleared` flags = 0; the kill target,
// countdown and mission line into the play state, which is no campaign run; the small activity
// indicator started.
void handOverMission(engine::World& world, const LevelButton& button);

// A level button pressed: the hand-over, then the button's scene loads at the next frame.
void pressLevelButton(engine::World& world, const LevelButton& button);

// What level selection does when it opens: all 48 level flags and the 16 campaign scene flags
// = 0, so the button pressed next is the only one set and no campaign flag left at 1 sets up its
// level scene.
void clearLevelFlags(store::Store& store);

}  // namespace menus
