// The campaign's rules: which levels the map draws and on which page, owning and buying a
// level, and what a level start hands to its scene.
#include "campaign/campaign_rules.h"

#include "app/game_components.h"
#include "level/play_state.h"
#include "platform/engine/assets.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"
#include "tests/store/memory_backed_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace campaign_tests {
namespace {

// One stored progress value with what the map must show for it.
struct Gate {
  int progress;
  int lastShown;  // levels 1 to this are drawn, none after
  int page;
};

// A level is drawn when its number is below the progress, and level 1 is drawn regardless, so 0, 2
// and -3 all show just level 1. The gates sit on both sides of each page change: 6 and 7, 16 and
// 17, 21 and 22.
TEST(CampaignRules, ProgressShowsLevelsStrictlyBelowItAndPicksThePage) {
  const std::vector<Gate> gates{{0, 1, 1},   {2, 1, 1},   {3, 2, 1},   {6, 5, 1},
                                {7, 6, 2},   {16, 15, 2}, {17, 16, 3}, {22, 21, 4},
                                {26, 25, 4}, {-3, 1, 1},  {21, 20, 3}};
  for (const Gate& g : gates) {
    SCOPED_TRACE("progress " + std::to_string(g.progress));
    EXPECT_EQ(campaign::mapPage(g.progress), g.page);
    // Runs over the whole campaign, so a level drawn too early fails as surely as one left out.
    for (int n = 1; n <= campaign::kLevelCount; ++n) {
      EXPECT_EQ(campaign::levelShown(n, g.progress), n <= g.lastShown) << "level " << n;
    }
  }
}

// Owning means a stored value of exactly 1: level 2 with 2 under its key is not owned, nor is
// level 25 with 0. Level 1 needs no key.
TEST(CampaignRules, LevelOneIsAlwaysOwnedAndAnotherOnlyWhenItsKeyHoldsOne) {
  struct Case {
    int level;
    int stored;  // under "Level" + level; -1 for nothing stored
    bool owned;
  };
  const std::vector<Case> cases{{1, -1, true}, {2, -1, false}, {2, 1, true},   {2, 2, false},
                                {25, 1, true}, {25, 0, false}, {13, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " stored " + std::to_string(c.stored));
    store::MemoryStore store;
    // Skipped for -1, so that a key which was never written is tested apart from one that holds 0.
    if (c.stored >= 0) store.setInt(progress::campaignPurchaseKey(c.level), c.stored);
    EXPECT_EQ(campaign::levelOwned(store, c.level), c.owned);
  }
  store::MemoryStore other;
  other.setInt(progress::campaignPurchaseKey(3), 1);
  EXPECT_FALSE(campaign::levelOwned(other, 2)) << "one level's key owns no other";
}

// Reads the fixture's table, not the one in the folder that HUNT_ASSET_DIR names, so prices and
// rewards expected in this file must match the fixture.
std::vector<campaign::CampaignLevel> levels() {
  return campaign::readCampaignLevels(engine::Assets(CAMPAIGN_FIXTURE_ASSETS));
}

// The comparison is strict: level 2 costs 1000, so 1000 in cash is refused and 1001 buys it and
// leaves 1. Level 16 costs 6500, which turns 9000 into 2500.
TEST(CampaignRules, ABuyNeedsMoreThanThePrice) {
  struct Case {
    int level;
    int cash;
    campaign::Purchase result;
    int cashAfter;
    int keyAfter;
  };
  const std::vector<Case> cases{{2, 1000, campaign::Purchase::Refused, 1000, 0},
                                {2, 1001, campaign::Purchase::Bought, 1, 1},
                                {2, 999, campaign::Purchase::Refused, 999, 0},
                                {25, 15001, campaign::Purchase::Bought, 1, 1},
                                {25, 15000, campaign::Purchase::Refused, 15000, 0},
                                {16, 9000, campaign::Purchase::Bought, 2500, 1}};
  const auto table = levels();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " cash " + std::to_string(c.cash));
    store::MemoryStore store;
    store.setInt(progress::keys::Earnings, c.cash);
    const campaign::CampaignLevel* level = campaign::findLevel(table, c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(campaign::buyLevel(store, *level), c.result);
    EXPECT_EQ(store.getInt(progress::keys::Earnings), c.cashAfter);
    EXPECT_EQ(store.getInt(progress::campaignPurchaseKey(c.level)), c.keyAfter);
    // getInt gives 0 for a missing key as well, so hasKey is what shows that a refused buy wrote
    // nothing under the level's key.
    EXPECT_EQ(store.hasKey(progress::campaignPurchaseKey(c.level)), c.keyAfter == 1);
    // Buying a level must not move the campaign's progress.
    EXPECT_EQ(store.getInt(progress::keys::LastLevel), 0);
  }
}

// A buy changes two keys, the cash and the level's own. Each is refused in turn, and whichever
// write fails, neither change may remain: no cash lost without the level, no level gained without
// the payment.
TEST(CampaignRules, ABuyThatCannotBeSavedChargesNothing) {
  const auto table = levels();
  const campaign::CampaignLevel* level = campaign::findLevel(table, 2);
  ASSERT_NE(level, nullptr);
  for (const std::string& refused :
       {std::string(progress::keys::Earnings), progress::campaignPurchaseKey(2)}) {
    SCOPED_TRACE(refused);
    store_test::RefusingStore store;
    // The cash is stored before the key is refused, since this write would otherwise be refused
    // too. 5000 is well above the price of 1000, so the result cannot be a plain Refused.
    store.setInt(progress::keys::Earnings, 5000);
    store.refused.insert(refused);
    std::string why;
    EXPECT_EQ(campaign::buyLevel(store, *level, &why), campaign::Purchase::NotSaved);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(store.getInt(progress::keys::Earnings), 5000);
    EXPECT_EQ(store.getInt(progress::campaignPurchaseKey(2)), 0);
  }
}

// Starts each test on the campaign map with an empty store. The store is declared before the
// world, which is built on it, and so also outlives it.
class CampaignStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // The component types are registered before the scene is loaded.
    app::registerGameComponents();
    world.loadBuildList();
    world.loadNow("CampaignMap");
  }

  // Every flag a level scene could read set to 1, as hunts before may have left them.
  void leaveEveryFlagSet() {
    for (const std::string& flag : everyFlag()) store.setInt(flag, 1);
  }

  // Joins the flag of each animal and level number with the flags listed for the campaign's
  // scenes, so a flag left over from another kind of hunt is checked as well.
  static std::vector<std::string> everyFlag() {
    std::vector<std::string> flags;
    for (int a = 0; a < progress::kAnimalCount; ++a) {
      for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
        flags.push_back(progress::levelFlag(static_cast<progress::Animal>(a), n));
      }
    }
    // emplace_back is needed here, because a string_view does not turn into a string implicitly.
    for (std::string_view flag : progress::kCampaignSceneFlags) flags.emplace_back(flag);
    return flags;
  }

  store::MemoryStore store;
  engine::World world{engine::WorldSettings{.assetRoot = CAMPAIGN_FIXTURE_ASSETS}, store};
  std::vector<campaign::CampaignLevel> table = levels();
};

TEST_F(CampaignStart, EveryLevelSetsOnlyItsOwnFlagAndHandsItsMissionToItsScene) {
  for (const campaign::CampaignLevel& level : table) {
    SCOPED_TRACE("level " + std::to_string(level.number));
    // With all flags at 1 beforehand, one that startLevel fails to clear shows up as a 1 where 0
    // is expected.
    leaveEveryFlagSet();
    // Values that no level start may touch; they are read back unchanged below.
    store.setInt(progress::keys::LastLevel, 4);
    store.setInt(progress::keys::Earnings, 777);
    // Differs from level to level, 57 for level 7, so a limit left from the previous round cannot
    // pass for the new one.
    const int timeLimit = 50 + level.number;
    campaign::startLevel(world, table, level, timeLimit);
    for (const std::string& flag : everyFlag()) {
      EXPECT_EQ(store.getInt(flag), flag == level.flag ? 1 : 0) << flag;
    }
    for (const std::string& flag : campaign::flagGroup(table, level.scene)) {
      EXPECT_TRUE(store.hasKey(flag)) << flag << " of the group is written";
    }
    EXPECT_EQ(store.getInt(progress::keys::LastLevel), 4);
    EXPECT_EQ(store.getInt(progress::keys::Earnings), 777);
    const level::PlayState& play = level::playState(world);
    EXPECT_EQ(play.totalanimals, level.kills);
    EXPECT_EQ(play.time_Limit, timeLimit);
    EXPECT_EQ(play.Reward, level.reward);
    EXPECT_EQ(play.hint, level.hint);
    EXPECT_EQ(play.campaignLevel, level.number);
    EXPECT_EQ(world.app().indicator().style, engine::IndicatorStyle::Large);
    EXPECT_TRUE(world.app().indicator().started);
    // The mission is checked before this frame and the scene after it, so the play state has to be
    // filled by startLevel itself.
    world.step();
    EXPECT_EQ(world.sceneName(), level.scene);
    // All rounds share one world, so the next level again starts from the map.
    world.loadNow("CampaignMap");
  }
}

// Starts level 10 from inside level 9's scene without going back to the map. The scene name stays
// the same, so the flags, the reward and campaignLevel are what show that the second start took
// effect.
TEST_F(CampaignStart, LevelsNineAndTenShareTheirSceneButNotTheirFlagOrReward) {
  const campaign::CampaignLevel& nine = *campaign::findLevel(table, 9);
  const campaign::CampaignLevel& ten = *campaign::findLevel(table, 10);
  campaign::startLevel(world, table, nine, 90);
  world.step();
  EXPECT_EQ(world.sceneName(), "Level8");
  EXPECT_EQ(store.getInt("Staglevel2"), 1);
  EXPECT_EQ(store.getInt("Staglevel3"), 0);
  EXPECT_EQ(level::playState(world).Reward, 1300);
  // Copied into a string so that the second start cannot change it.
  const std::string nineHint = level::playState(world).hint;
  campaign::startLevel(world, table, ten, 90);
  world.step();
  EXPECT_EQ(world.sceneName(), "Level8");
  EXPECT_EQ(store.getInt("Staglevel2"), 0);
  EXPECT_EQ(store.getInt("Staglevel3"), 1);
  EXPECT_EQ(level::playState(world).Reward, 1400);
  EXPECT_EQ(level::playState(world).hint, nineHint);
  EXPECT_EQ(level::playState(world).campaignLevel, 10);
}

}  // namespace
}  // namespace campaign_tests
