/*
 * Reads the level button table, refusing one that is incomplete or names unknown flags or scenes,
 * and passes a pressed button's mission on to its level scene. The mission travels in two places,
 * the level flags in the store and the world's play state, and both are written before the load is
 * requested. clearLevelFlags resets the flags of all animals, which a single hand-over does not
 * do.
 */
#include "menus/level_buttons.h"

#include "level/play_state.h"
#include "level/setup/setup_table.h"
#include "menus/data_table.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

#include <algorithm>

namespace menus {

namespace {

std::string levelFlagProblem(const std::string& flag) {
  return level::animalLevelOf(flag) ? "" : "\"" + flag + "\" is not a level flag";
}

std::string atLeastOne(const int32_t& value) {
  return value >= 1 ? "" : "must be at least 1, found " + std::to_string(value);
}

// Collects all the missing flags instead of stopping at the first, so one error lists them
// together. With the flag column's own check and its distinct values, this leaves exactly one
// button for each level flag.
std::string missingButtons(const std::vector<LevelButton>& buttons) {
  std::string missing;
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      const std::string flag = progress::levelFlag(static_cast<progress::Animal>(a), n);
      if (!findLevelButton(buttons, flag)) missing += (missing.empty() ? "" : ", ") + flag;
    }
  }
  return missing.empty() ? "" : "no button for " + missing;
}

}  // namespace

std::vector<LevelButton> readLevelButtons(const engine::Assets& assets,
                                          const std::string& assetPath) {
  auto sceneProblem = [&assets](const std::string& scene) -> std::string {
    // The name must be a bare one, since it is built into a path: "Level6" is looked up as
    // scenes/Level6.yaml, while a name with a slash is refused even if such a file exists.
    if (!engine::isWellFormedAssetPath(scene) || scene.find('/') != std::string::npos ||
        !assets.exists("scenes/" + scene + ".yaml")) {
      return "no scene \"" + scene + "\"";
    }
    return "";
  };
  auto clearedProblem = [](const std::vector<std::string>& flags) {
    for (const std::string& flag : flags) {
      if (std::string problem = levelFlagProblem(flag); !problem.empty()) return problem;
    }
    return std::string();
  };
  auto lineProblem = [](const std::string& line) {
    return line.empty() ? std::string("the mission line is empty") : std::string();
  };
  return TableReader<LevelButton>()
      .column<std::string>("flag", &LevelButton::flag, levelFlagProblem, Distinct::Yes)
      .column<int32_t>("killTarget", &LevelButton::killTarget, atLeastOne)
      .column<int32_t>("timeLimit", &LevelButton::timeLimit, atLeastOne)
      .column<std::string>("scene", &LevelButton::scene, sceneProblem)
      .column<std::string>("missionLine", &LevelButton::missionLine, lineProblem)
      .optionalColumn<std::vector<std::string>>("alsoCleared", &LevelButton::alsoCleared,
                                                clearedProblem)
      .wholeTable(missingButtons)
      .read(assets, assetPath);
}

const LevelButton* findLevelButton(std::span<const LevelButton> buttons, std::string_view flag) {
  // The result points into the caller's table, so it holds only as long as that table lives and is
  // not changed.
  const auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](const LevelButton& b) { return b.flag == flag; });
  return it == buttons.end() ? nullptr : &*it;
}

void handOverMission(engine::World& world, const LevelButton& button) {
  store::Store& store = world.store();
  if (const std::optional<level::AnimalLevel> own = level::animalLevelOf(button.flag)) {
    // For a button of level 3 the animal's flags 1 to 8 become 0, 0, 1, 0, 0, 0, 0, 0, so a level
    // chosen earlier does not stay set beside the new one.
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      store.setInt(progress::levelFlag(own->animal, n), n == own->level ? 1 : 0);
    }
  }
  for (const std::string& flag : button.alsoCleared) store.setInt(flag, 0);
  level::PlayState& play = level::playState(world);
  play.totalanimals = button.killTarget;
  play.time_Limit = button.timeLimit;
  play.hint = button.missionLine;
  // Written on each hand-over because the play state could still hold the level of an earlier
  // campaign run.
  play.campaignLevel = 0;
  world.app().setIndicatorStyle(engine::IndicatorStyle::Small);
  world.app().startIndicator();
}

void pressLevelButton(engine::World& world, const LevelButton& button) {
  handOverMission(world, button);
  world.requestLoad(button.scene);
}

void clearLevelFlags(store::Store& store) {
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    // Covers each animal, because handOverMission clears only the flags of the button's own animal
    // and those in `alsoCleared`; a flag of another animal left at 1 would otherwise survive the
    // next press.
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      store.setInt(progress::levelFlag(static_cast<progress::Animal>(a), n), 0);
    }
  }
  for (std::string_view flag : progress::kCampaignSceneFlags) store.setInt(flag, 0);
}

}  // namespace menus
