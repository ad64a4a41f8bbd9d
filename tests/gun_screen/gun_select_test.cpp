// Gun_Select on the game's gun screen, frame by frame: the page's controls by ownership and the
// equipped gun, the design rectangles scaled to the screen, the first start, the wait before the
// way back, and purchases that a store refuses or that come twice before the next GUI pass.
#include "menus/gun_select.h"

#include "app/game_components.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "tests/store/memory_backed_store.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gun_screen_tests {
namespace {

using store_test::RefusingStore;

// The constructor makes the world but does not open the gun screen, so a test can fill the store
// first and then call open().
struct GunScreen {
  explicit GunScreen(engine::Vec2 screen = {1024.0f, 768.0f}) {
    app::registerGameComponents();
    world = std::make_unique<engine::World>(
        engine::WorldSettings{.screenSize = screen, .assetRoot = GUN_SCREEN_ASSETS}, store);
    world->loadBuildList();
  }
  void open() {
    world->loadNow("GunSelection");
    // One frame lets the screen start and make its first GUI pass, which is what pass() reads.
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  menus::Gun_Select& screen() { return *world->find("/Screen")->getComponent<menus::Gun_Select>(); }
  // The page number takes effect only when a frame runs, hence the step after setting it.
  void showPage(int page) {
    screen().no = page;
    frames(1);
  }
  // The draw calls of the last GUI pass as text, in drawing order.
  std::vector<std::string> pass() const {
    std::vector<std::string> lines;
    for (const gui::DrawCall& c : world->gui().lastPass()) lines.push_back(gui::describe(c));
    return lines;
  }

  // The world works on this store, so it is declared first and destroyed last.
  RefusingStore store;
  std::unique_ptr<engine::World> world;
};

// The cash line and the four captions, drawn on every pass.
const std::vector<std::string> kAlways = {
    R"(label (274, 130, 200, 90) "0" style=cashstyle)",
    R"(label (112, 364, 100, 50) "Zoom : " style=Descriptionstyle)",
    R"(label (112, 404, 100, 50) "Power : " style=Descriptionstyle)",
    R"(label (112, 444, 100, 50) "Capacity : " style=Descriptionstyle)",
    R"(label (112, 484, 100, 50) "Stability : " style=Descriptionstyle)",
};

struct PageCase {
  const char* what;
  std::vector<std::pair<const char*, int32_t>> ints;
  const char* gun3Text;  // stored as a string under "Gun3" when not null
  int page;
  std::string control;  // the last call of the pass
};

TEST(GunSelect, EachPageEndsInTheControlItsOwnershipCalls) {
  const std::string equipped = R"(button (396, 618, 232, 68) "EQUIPPED" style=equipedStyle)";
  const std::string equip = R"(button (396, 618, 232, 68) "EQUIP" style=equipStyle)";
  // A gun counts as owned here only through the integer 1: the text "true" under Gun3 still shows
  // the price, and so does gun 4 when it is equipped but not owned. Where "Gun" is not given, the
  // first start makes gun 1 the equipped one.
  const PageCase cases[] = {
      {"gun 1 is owned and equipped from the start", {}, nullptr, 1, equipped},
      {"gun 1 after gun 3 was equipped", {{"Gun3", 1}, {"Gun", 3}}, nullptr, 1, equip},
      {"gun 3 owned and equipped", {{"Gun3", 1}, {"Gun", 3}}, nullptr, 3, equipped},
      {"gun 3 owned, gun 1 equipped", {{"Gun3", 1}}, nullptr, 3, equip},
      {"gun 3 bought in the other shop",
       {},
       "true",
       3,
       R"(label (396, 613, 232, 68) " $6000" style=priceStyle)"},
      {"an equipped gun not owned here shows its price",
       {{"Gun", 4}},
       nullptr,
       4,
       R"(label (396, 613, 232, 68) " $8000" style=priceStyle)"},
      {"gun 7 not owned",
       {},
       nullptr,
       7,
       R"(label (396, 613, 232, 68) " $15000" style=priceStyle)"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    GunScreen s;
    // Written before open(), because the first start looks at what is stored.
    for (const auto& [key, value] : c.ints) s.store.setInt(key, value);
    if (c.gun3Text) s.store.setString("Gun3", c.gun3Text);
    s.open();
    s.showPage(c.page);
    const auto lines = s.pass();
    // A gun's page adds six calls to the five fixed ones, the control last. The assertion also
    // guards the begin() + 5 below.
    ASSERT_EQ(lines.size(), kAlways.size() + 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), kAlways);
    EXPECT_EQ(lines.back(), c.control);
    // Exactly the page's own rifle is active.
    for (int n = 1; n <= 7; ++n) {
      EXPECT_EQ(s.world->find("/Guns/Gun" + std::to_string(n))->activeSelf(), n == c.page) << n;
    }
  }
}

TEST(GunSelect, DesignRectanglesScaleWithTheScreenOnBothAxes) {
  GunScreen s({2048.0f, 1152.0f});
  s.open();
  s.showPage(2);
  // 2048 / 1024 = 2 across and 1152 / 768 = 1.5 down; the two axes scale independently.
  EXPECT_EQ(s.screen().scalegui, engine::Vec3(2.0f, 1.5f, 1.0f));
  const gui::DrawCall& price = s.world->gui().lastPass().back();
  EXPECT_EQ(price.text, " $4000");
  // The price label (396, 613, 232, 68) with x and width doubled, y and height times 1.5.
  EXPECT_EQ(price.screenRect, (gui::Rect{792.0f, 919.5f, 464.0f, 102.0f}));
  EXPECT_EQ(s.world->gui().matrix(), glm::mat4(1.0f)) << "the pass puts the matrix back";
}

TEST(GunSelect, APageOutsideOneToSevenDrawsNoGunAndKeepsTheRifles) {
  for (const int page : {0, 8, -3}) {
    SCOPED_TRACE(page);
    GunScreen s;
    s.open();
    s.showPage(page);
    EXPECT_EQ(s.pass(), kAlways);
    // Gun 1 was made active by the first frame on page 1, and a page without a gun leaves it so.
    EXPECT_TRUE(s.world->find("/Guns/Gun1")->activeSelf());
  }
}

TEST(GunSelect, TheFirstStartStoresGunOneOnlyWhenNoGunIsStored) {
  for (const int32_t stored : {0, 1, 5}) {
    SCOPED_TRACE(stored);
    GunScreen s;
    // 0 stands for nothing stored, so the key is left absent.
    if (stored != 0) s.store.setInt("Gun", stored);
    s.open();
    EXPECT_EQ(s.store.getInt("Gun"), stored == 0 ? 1 : stored);
    // The screen opens on page 1 even when another gun is equipped.
    EXPECT_EQ(s.screen().no, 1);
    EXPECT_FALSE(s.screen().coinbox);
  }
}

TEST(GunSelect, BackWaitsGameTimeStandsStillWhilePausedThenLoadsTheMenu) {
  GunScreen s;
  s.open();
  s.world->setTimeScale(0.0f);
  s.screen().BackToMenu();
  // With the time scale at 0 no game time passes, so a hundred frames bring the way back no
  // nearer.
  s.frames(100);
  EXPECT_FALSE(s.world->app().indicator().started);
  s.world->setTimeScale(1.0f);
  s.frames(23);
  EXPECT_FALSE(s.world->app().indicator().started);
  // The indicator starts on the 24th running frame and the scene changes one frame later, so the
  // old scene is still there while the indicator is on.
  s.frames(1);
  EXPECT_TRUE(s.world->app().indicator().started);
  EXPECT_EQ(s.world->app().indicator().style, engine::IndicatorStyle::Small);
  EXPECT_EQ(s.world->sceneName(), "GunSelection");
  s.frames(1);
  EXPECT_EQ(s.world->sceneName(), "Menu");
}

// A purchase writes two keys, the cash and the gun. Whichever is refused, neither may stay
// changed, or the player would pay for nothing or get a gun free.
TEST(GunSelect, ARefusedWriteLeavesTheCashAndTheGunAsTheyWere) {
  for (const char* refused : {"Earnings", "Gun2"}) {
    SCOPED_TRACE(refused);
    GunScreen s;
    // Written before the key is refused, as this write would be refused too.
    s.store.setInt("Earnings", 4000);
    s.store.refused.insert(refused);
    s.open();
    s.screen().GunTow();
    EXPECT_EQ(s.store.getInt("Earnings"), 4000);
    EXPECT_EQ(s.store.getInt("Gun2"), 0);
    // The cash was enough for the 4000 gun, so a failed write must not look like a lack of coins.
    EXPECT_FALSE(s.screen().coinbox);
  }
}

// Both calls come without a frame between them, so the second has to see the cash left by the
// first: 10000 - 4000 - 6000 = 0. Gun 4 then cannot be paid for, which opens the coin box and
// stores nothing.
TEST(GunSelect, TwoPurchasesBeforeTheNextPassSpendTheCashOnce) {
  GunScreen s;
  s.store.setInt("Earnings", 10000);
  s.open();
  s.screen().GunTow();
  s.screen().GunThree();
  EXPECT_EQ(s.store.getInt("Earnings"), 0);
  EXPECT_EQ(s.store.getInt("Gun2"), 1);
  EXPECT_EQ(s.store.getInt("Gun3"), 1);
  s.screen().GunFour();
  EXPECT_TRUE(s.screen().coinbox);
  EXPECT_EQ(s.store.getInt("Gun4"), 0);
}

TEST(GunSelect, OwnershipHereIsTheIntegerOne) {
  store::MemoryStore s;
  // Gun 1 is owned with nothing stored; the others need exactly the integer 1.
  EXPECT_TRUE(menus::ownsGunHere(s, 1));
  EXPECT_FALSE(menus::ownsGunHere(s, 2));
  s.setString("Gun2", "true");
  EXPECT_FALSE(menus::ownsGunHere(s, 2));
  for (const int32_t value : {0, 2, -1}) {
    s.setInt("Gun2", value);
    EXPECT_FALSE(menus::ownsGunHere(s, 2)) << value;
  }
  s.setInt("Gun2", 1);
  EXPECT_TRUE(menus::ownsGunHere(s, 2));
}

}  // namespace
}  // namespace gun_screen_tests
