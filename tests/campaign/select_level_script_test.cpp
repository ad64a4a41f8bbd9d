// The real campaign map screen, frame by frame: the level buttons and map page each progress
// shows, every button at its place, and a map that cannot read its table.
#include "campaign/select_level_script.h"

#include "app/game_components.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace campaign_tests {
namespace {

// The level number follows this prefix in a button's style name: "levelstyle12" belongs to level
// 12.
constexpr std::string_view kLevelStyle = "levelstyle";

// The screen's shape differs on purpose from the 1024 x 768 design, so the two axes stretch by
// different factors and mixing them up shows.
engine::WorldSettings settings(std::string assets) {
  engine::WorldSettings s;
  s.assetRoot = std::move(assets);
  s.screenSize = {1280, 720};
  return s;
}

// A campaign map that has already run one frame, so its first GUI pass can be read at once. A
// negative lastLevel leaves the progress key unwritten.
struct Screen {
  explicit Screen(int lastLevel, std::string assets = CAMPAIGN_FIXTURE_ASSETS)
      : world(settings(std::move(assets)), store) {
    app::registerGameComponents();
    // Has to come before the map is loaded, so that its first frame already finds the progress.
    if (lastLevel >= 0) store.setInt(progress::keys::LastLevel, lastLevel);
    world.loadBuildList();
    world.loadNow("CampaignMap");
    world.step();
  }

  const std::vector<gui::DrawCall>& pass() { return world.gui().lastPass(); }

  // The level of each level button drawn, by its style.
  std::set<int> levelsDrawn() {
    std::set<int> levels;
    for (const gui::DrawCall& call : pass()) {
      if (call.kind == gui::DrawCall::Kind::Button && call.styleName.starts_with(kLevelStyle)) {
        // Throws if no number follows the prefix, which fails the test.
        levels.insert(std::stoi(call.styleName.substr(kLevelStyle.size())));
      }
    }
    return levels;
  }

  // Declared before the world, which is constructed on it.
  store::MemoryStore store;
  engine::World world;
};

std::set<int> levelsUpTo(int last) {
  std::set<int> levels;
  for (int n = 1; n <= last; ++n) levels.insert(n);
  return levels;
}

// Follows the progress rule through to the real draw calls. Progress 26 is the first to show all
// 25 levels, and 40 must show the same and stay on the fourth page.
TEST(CampaignMapScreen, EachProgressDrawsItsLevelsOnItsPage) {
  struct Case {
    int lastLevel;  // -1: never stored
    int lastShown;
    const char* page;
  };
  const std::vector<Case> cases{
      {-1, 1, "textures/maps/campaign1.png"},  {0, 1, "textures/maps/campaign1.png"},
      {2, 1, "textures/maps/campaign1.png"},   {3, 2, "textures/maps/campaign1.png"},
      {6, 5, "textures/maps/campaign1.png"},   {7, 6, "textures/maps/campaign2.png"},
      {16, 15, "textures/maps/campaign2.png"}, {17, 16, "textures/maps/campaign3.png"},
      {22, 21, "textures/maps/campaign4.png"}, {26, 25, "textures/maps/campaign4.png"},
      {40, 25, "textures/maps/campaign4.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LastLevel " + std::to_string(c.lastLevel));
    Screen screen(c.lastLevel);
    EXPECT_EQ(screen.levelsDrawn(), levelsUpTo(c.lastShown));
    // Guards the call to front, which needs a pass that is not empty.
    ASSERT_FALSE(screen.pass().empty());
    // The map picture has to be the first call of the pass, before any button, and fill the whole
    // screen.
    const gui::DrawCall& first = screen.pass().front();
    EXPECT_EQ(first.kind, gui::DrawCall::Kind::Texture);
    EXPECT_EQ(first.texture, c.page);
    EXPECT_EQ(first.screenRect, (gui::Rect{0, 0, 1280, 720}));
  }
}

TEST(CampaignMapScreen, EveryLevelButtonSitsAtItsPlaceStretchedToTheScreen) {
  // In 1024 x 768 design units.
  const std::array<gui::Rect, 25> places{{
      {20, 184, 72, 98},  {100, 264, 72, 98}, {80, 364, 72, 98},  {162, 184, 72, 98},
      {180, 364, 72, 98}, {272, 274, 72, 98}, {562, 189, 72, 98}, {582, 314, 72, 98},
      {652, 254, 72, 98}, {687, 154, 72, 98}, {762, 264, 72, 98}, {812, 134, 72, 98},
      {852, 284, 72, 98}, {922, 174, 72, 98}, {947, 294, 72, 98}, {237, 104, 72, 98},
      {332, 64, 72, 98},  {412, 84, 72, 98},  {312, 184, 72, 98}, {382, 184, 72, 98},
      {242, 429, 67, 93}, {212, 524, 67, 93}, {292, 494, 67, 93}, {362, 524, 67, 93},
      {322, 614, 67, 93},
  }};
  // 26 is the lowest progress that draws all 25 buttons.
  Screen screen(26);
  std::set<int> seen;
  for (const gui::DrawCall& call : screen.pass()) {
    if (call.kind != gui::DrawCall::Kind::Button || !call.styleName.starts_with(kLevelStyle)) {
      continue;
    }
    const int level = std::stoi(call.styleName.substr(kLevelStyle.size()));
    // The places are listed by level, not by drawing order, so level 1 reads index 0.
    const gui::Rect& want = places[static_cast<size_t>(level - 1)];
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(call.rect, want);
    // The factors are 1280 / 1024 = 1.25 across and 720 / 768 = 0.9375 down. Level 1 at (20, 184)
    // lands at (25, 172.5), and its width of 72 becomes 90.
    EXPECT_FLOAT_EQ(call.screenRect.x, want.x * 1.25f);
    EXPECT_FLOAT_EQ(call.screenRect.y, want.y * 0.9375f);
    EXPECT_FLOAT_EQ(call.screenRect.width, want.width * 1.25f);
    EXPECT_EQ(call.look.background, "textures/ui/campaign_level" + std::to_string(level) + ".png");
    EXPECT_TRUE(call.text.empty());
    seen.insert(level);
  }
  // The loop checks just the buttons it meets, so this count is what notices a missing one.
  EXPECT_EQ(seen.size(), 25u);
}

// Works on a copy of the fixture folder, so the broken table does not reach the other tests.
TEST(CampaignMapScreen, ABrokenTableLeavesTheMapUpWithoutLevelsAndNamesTheRow) {
  const std::filesystem::path assets =
      std::filesystem::path(testing::TempDir()) / "campaign_broken_table";
  // Clears what an aborted run may have left; the copy below fails on files that already exist.
  std::filesystem::remove_all(assets);
  std::filesystem::copy(CAMPAIGN_FIXTURE_ASSETS, assets, std::filesystem::copy_options::recursive);
  {
    // The enclosing block closes the stream, so the row is on disk before the screen reads it.
    std::ofstream out(assets / "data/campaign_levels.yaml", std::ios::trunc);
    out << "- {number: 1, line: a, hint: a, kills: one, reward: 300, scene: Level1, flag: F}\n";
  }
  Screen screen(26, assets.string());
  screen.store.setInt(progress::keys::Earnings, 5000);
  EXPECT_EQ(screen.world.sceneName(), "CampaignMap");
  EXPECT_TRUE(screen.levelsDrawn().empty());
  bool named = false;
  for (const std::string& line : screen.world.log().lines()) {
    named = named || line.find("campaign_levels.yaml:1:40: ") != std::string::npos;
  }
  EXPECT_TRUE(named) << "the log names the file, line and column";
  // A table that cannot be read must not cost the player progress or cash.
  EXPECT_EQ(screen.store.getInt(progress::keys::LastLevel), 26);
  EXPECT_EQ(screen.store.getInt(progress::keys::Earnings), 5000);
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace campaign_tests
