// Every one of the 48 level buttons of level selection, pressed on the real "LevelSelection"
// scene: it sets its own flag and clears the animal's other seven and its extra flags, hands its
// kill target, countdown and mission line to the level, starts the small activity indicator and
// loads its row's scene.
#include "app/game_components.h"
#include "level/play_state.h"
#include "menus/level_buttons.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "platform/ui/ui_button.h"
#include "progress/progress_keys.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace menu_tests {
namespace {

constexpr std::array<const char*, progress::kAnimalCount> kPanels{
    "StagLevels", "RabbitLevels", "WolfLevels", "BoarLevels", "EagleLevels", "DuckLevels"};

std::string gameAssets() {
  const char* dir = std::getenv("HUNT_ASSET_DIR");
  return dir ? dir : "assets";
}

TEST(LevelSelection, EachOfTheFortyEightButtonsHandsOverItsRowAndLoadsItsScene) {
  app::registerGameComponents();
  const engine::Assets assets(gameAssets());
  const std::vector<menus::LevelButton> rows = menus::readLevelButtons(assets);
  ASSERT_EQ(rows.size(), 48u);
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    const auto animal = static_cast<progress::Animal>(a);
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      const std::string flag = progress::levelFlag(animal, n);
      SCOPED_TRACE(flag);
      const menus::LevelButton* row = menus::findLevelButton(rows, flag);
      ASSERT_NE(row, nullptr);
      store::MemoryStore store;
      engine::World world(engine::WorldSettings{.assetRoot = gameAssets()}, store);
      world.loadBuildList();
      store.setInt(progress::keys::SelectedAnimal, a);
      store.setInt(progress::progressKey(animal), 9);
      world.loadNow("LevelSelection");
      world.step();
      world.step();
      // Flags the visit cleared, set again, so the press has something to clear.
      for (int other = 1; other <= progress::kLevelsPerAnimal; ++other) {
        store.setInt(progress::levelFlag(animal, other), 1);
      }
      for (const std::string& extra : row->alsoCleared) store.setInt(extra, 1);

      const std::string path = std::string("/Canvas/Map/") + kPanels[static_cast<size_t>(a)] +
                               "/Level" + std::to_string(n);
      engine::GameObject* button = world.find(path);
      ASSERT_NE(button, nullptr) << path;
      std::string error;
      ASSERT_TRUE(button->getComponent<ui::Button>()->press(error)) << error;

      for (int other = 1; other <= progress::kLevelsPerAnimal; ++other) {
        EXPECT_EQ(store.getInt(progress::levelFlag(animal, other)), other == n ? 1 : 0) << other;
      }
      for (const std::string& extra : row->alsoCleared) EXPECT_EQ(store.getInt(extra), 0) << extra;
      const level::PlayState& play = level::playState(world);
      EXPECT_EQ(play.totalanimals, row->killTarget);
      EXPECT_EQ(play.time_Limit, row->timeLimit);
      EXPECT_EQ(play.hint, row->missionLine);
      EXPECT_EQ(world.app().indicator().style, engine::IndicatorStyle::Small);
      EXPECT_TRUE(world.app().indicator().started);
      world.step();
      EXPECT_EQ(world.sceneName(), row->scene);
    }
  }
}

}  // namespace
}  // namespace menu_tests
