// The swipe carousel's windows and scales frame by frame, and the showcase's stored index.
#include "app/game_components.h"
#include "menus/gun_selection.h"
#include "menus/swipe_gun_menu.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "platform/ui/scrollbar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

namespace gun_screen_tests {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Loads a scene without running a frame, so a test can set the scroll position and the bar before
// the first step.
struct Carousel {
  explicit Carousel(const std::string& scene) {
    app::registerGameComponents();
    world = std::make_unique<engine::World>(engine::WorldSettings{.assetRoot = GUN_SCREEN_ASSETS},
                                            store);
    world->loadNow(scene);
  }
  menus::SwipeGunMenu& menu() { return *world->find("/List")->getComponent<menus::SwipeGunMenu>(); }
  ui::Scrollbar& bar() { return *world->find("/Canvas/Bar")->getComponent<ui::Scrollbar>(); }
  engine::Vec3 scale(int item) {
    return world->find("/List/Item" + std::to_string(item))->transform().localScale();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }

  // Declared before the world, which is built on it, so that it is destroyed after the world.
  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

TEST(SwipeGunMenu, AnItemsWindowIsOpenAtBothEnds) {
  struct Case {
    float scroll, at, spacing;
    bool inside;
  };
  // A window reaches half the spacing to each side and leaves out both ends: at 0.5 with spacing
  // 0.5 it runs from 0.25 to 0.75, so 0.74 is inside and 0.75 is not. A NaN on either side makes
  // the comparisons false, so nothing is inside.
  const Case cases[] = {
      {0.6f, 0.5f, 0.5f, true},   {0.0f, 0.0f, 0.5f, true},   {0.25f, 0.0f, 0.5f, false},
      {0.25f, 0.5f, 0.5f, false}, {0.75f, 0.5f, 0.5f, false}, {0.74f, 0.5f, 0.5f, true},
      {0.0f, kNaN, kInf, false},  {0.6f, kNaN, kInf, false},  {kNaN, 0.5f, 0.5f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menus::inItemWindow(c.scroll, c.at, c.spacing), c.inside)
        << c.scroll << " at " << c.at << " spacing " << c.spacing;
  }
}

// Three items stand at 0, 0.5 and 1, so 0.6 falls in the window of item 2. The bar goes a tenth of
// the way to 0.5 in a frame, from 0.6 to 0.59.
TEST(SwipeGunMenu, TheChosenItemGrowsAndTheOthersFollowFromIt) {
  Carousel c("SwipeThree");
  c.menu().scroll_pos = 0.6f;
  c.bar().value = 0.6f;
  c.frames(1);
  EXPECT_FLOAT_EQ(c.bar().value, 0.59f);
  // From (1, 1, 1) half way to (1.1, 1.2); the others a tenth of the way from that to -0.5.
  EXPECT_FLOAT_EQ(c.scale(2).x, 1.05f);
  EXPECT_FLOAT_EQ(c.scale(2).y, 1.1f);
  // Only x and y are scaled; z drops to 0 with the first change.
  EXPECT_EQ(c.scale(2).z, 0.0f);
  for (const int other : {1, 3}) {
    // 1.05 + 0.1 * (-0.5 - 1.05) = 0.895, and for y 1.1 - 0.16 = 0.94.
    EXPECT_FLOAT_EQ(c.scale(other).x, 0.895f);
    EXPECT_FLOAT_EQ(c.scale(other).y, 0.94f);
    EXPECT_EQ(c.scale(other).z, 0.0f);
  }
  c.frames(300);
  EXPECT_NEAR(c.bar().value, 0.5f, 1e-5f);
  EXPECT_NEAR(c.scale(2).x, 1.1f, 1e-5f);
  EXPECT_NEAR(c.scale(2).y, 1.2f, 1e-5f);
  // The others are worked out from the chosen item's scale, not from their own last one, so they
  // settle instead of shrinking on: 1.1 - 0.16 = 0.94, and for y 1.2 - 0.17 = 1.03.
  EXPECT_NEAR(c.scale(1).x, 0.94f, 1e-5f);
  EXPECT_NEAR(c.scale(3).y, 1.03f, 1e-5f);
}

// 0.75 is the open end of both item 2's window and item 3's, so no item is chosen. Nothing is
// written, which is why the values can be compared exactly.
TEST(SwipeGunMenu, HalfwayBetweenTwoItemsNothingGlidesOrScales) {
  Carousel c("SwipeThree");
  c.menu().scroll_pos = 0.75f;
  c.bar().value = 0.75f;
  c.frames(50);
  EXPECT_EQ(c.bar().value, 0.75f);
  for (const int item : {1, 2, 3}) EXPECT_EQ(c.scale(item), engine::Vec3(1.0f)) << item;
}

TEST(SwipeGunMenu, OneItemHasNoNumberForAPlaceAndNeverMoves) {
  Carousel c("SwipeOne");
  for (const float at : {0.0f, 0.6f, 1.0f}) {
    c.menu().scroll_pos = at;
    c.bar().value = at;
    c.frames(20);
    // Stops the test here if the list is empty, as the next line reads its first element.
    ASSERT_EQ(c.menu().pos.size(), 1u);
    EXPECT_TRUE(std::isnan(c.menu().pos[0]));
    EXPECT_EQ(c.bar().value, at);
    EXPECT_EQ(c.scale(1), engine::Vec3(1.0f));
  }
}

TEST(GunSelection, ShowsTheElementTheStoredIndexPicks) {
  struct Case {
    std::optional<int32_t> cGun;
    const char* shown;  // nullptr: none
  };
  // An absent key picks the first element just as a stored 0 does. An index past the end or below
  // 0 hides all three.
  const Case cases[] = {{std::nullopt, "A"}, {0, "A"}, {2, "C"}, {3, nullptr}, {-1, nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cGun ? std::to_string(*k.cGun) : "absent");
    app::registerGameComponents();
    store::MemoryStore store;
    if (k.cGun) store.setInt("cGun", *k.cGun);
    engine::World world(engine::WorldSettings{.assetRoot = GUN_SCREEN_ASSETS}, store);
    world.loadNow("Showcase");
    world.step();
    for (const char* name : {"A", "B", "C"}) {
      // The null check comes first because a std::string must not be built from a null pointer.
      const bool shown = k.shown && std::string(k.shown) == name;
      EXPECT_EQ(world.find(std::string("/Rack/") + name)->activeSelf(), shown) << name;
    }
  }
}

}  // namespace
}  // namespace gun_screen_tests
