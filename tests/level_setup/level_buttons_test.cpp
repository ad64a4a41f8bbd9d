// A level button pressed in the game's world: the flags it writes, the mission it hands over,
// the indicator, and the level scene that comes up set for it.
#include "menus/level_buttons.h"

#include "level/play_state.h"
#include "progress/progress_keys.h"
#include "tests/level_setup/level_world.h"

#include <gtest/gtest.h>

namespace level_setup_tests {
namespace {

// The table is read from the game's own assets on first use and kept for the whole process, so
// references into it stay valid across tests.
const std::vector<menus::LevelButton>& buttons() {
  static const std::vector<menus::LevelButton> table =
      menus::readLevelButtons(engine::Assets(engine::Assets::defaultRoot()));
  return table;
}

// Throws on an unknown flag, so a misspelt name ends the test with that name instead of a null
// dereference.
const menus::LevelButton& button(const std::string& flag) {
  const menus::LevelButton* b = menus::findLevelButton(buttons(), flag);
  if (!b) throw std::runtime_error("no level button " + flag);
  return *b;
}

TEST(LevelButton, HandsItsMissionToItsSceneWhichSetsTheLevelUp) {
  LevelWorld w;
  w.store.setInt("Eaglelevel3", 1);  // another eagle level, left over
  w.store.setInt("Staglevel3", 1);   // another animal's flag: not the button's to clear
  menus::pressLevelButton(*w.world, button("Eaglelevel7"));

  for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
    EXPECT_EQ(w.store.getInt("Eaglelevel" + std::to_string(n)), n == 7 ? 1 : 0) << n;
  }
  EXPECT_EQ(w.store.getInt("Staglevel3"), 1);
  const level::PlayState& play = level::playState(*w.world);
  EXPECT_EQ(play.totalanimals, 8);
  EXPECT_EQ(play.time_Limit, 60);
  EXPECT_EQ(play.hint, "Hunt Eight Eagle by sniper gun.");
  EXPECT_TRUE(w.world->app().indicator().started);
  EXPECT_EQ(w.world->app().indicator().style, engine::IndicatorStyle::Small);

  w.frames(1);
  EXPECT_EQ(w.world->sceneName(), "Level4");
  for (const std::string& name : expandNames("eagle1..12")) {
    EXPECT_TRUE(w.object("/" + name).activeSelf()) << name;
  }
  EXPECT_FALSE(w.object("/wolf1").activeSelf());
}

TEST(LevelButton, ClearsTheExtraFlagsItsSceneAlsoExamines) {
  LevelWorld w;
  for (const char* flag : {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6",
                           "RabbitLevel7", "RabbitLevel3"}) {
    w.store.setInt(flag, 1);
  }
  menus::handOverMission(*w.world, button("Staglevel1"));
  for (const char* flag :
       {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6", "RabbitLevel7"}) {
    EXPECT_EQ(w.store.getInt(flag), 0) << flag;
  }
  EXPECT_EQ(w.store.getInt("RabbitLevel3"), 1);
  EXPECT_EQ(w.store.getInt("Staglevel1"), 1);
  EXPECT_EQ(level::playState(*w.world).time_Limit, 25);
}

// The campaign's scene flags go too, so none left at 1 sets up a level scene; nothing else does.
TEST(LevelButton, LevelSelectionClearsAllFortyEightFlagsAndTheCampaignSceneFlags) {
  store::MemoryStore store;
  for (const menus::LevelButton& b : buttons()) store.setInt(b.flag, 1);
  for (std::string_view flag : progress::kCampaignSceneFlags) store.setInt(flag, 1);
  store.setInt("Level7", 1);
  store.setInt("StagLevelCompleted", 4);
  menus::clearLevelFlags(store);
  for (const menus::LevelButton& b : buttons()) EXPECT_EQ(store.getInt(b.flag), 0) << b.flag;
  for (std::string_view flag : progress::kCampaignSceneFlags) {
    EXPECT_EQ(store.getInt(flag), 0) << flag;
  }
  EXPECT_EQ(store.getInt("Level7"), 1);
  EXPECT_EQ(store.getInt("StagLevelCompleted"), 4);
}

}  // namespace
}  // namespace level_setup_tests
