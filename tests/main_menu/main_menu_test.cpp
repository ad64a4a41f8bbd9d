// The main menu's ties to the platform, frame by frame on the game's menu scene: the screen
// never sleeps, the carried gun is flushed at once, only http(s) links open, play leads to
// animal selection, the exit dialog's confirm quits, and a rewarded video's listener is the
// menu's own object.
#include "menus/main_menu.h"

#include "app/game_components.h"
#include "level/ad_hooks.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/store/memory_store.h"
#include "platform/ui/ui_button.h"
#include "tests/store/memory_backed_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace main_menu_tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A store in memory that counts its flushes and what was written before each.
class FlushCountingStore final : public store_test::MemoryBackedStore {
 public:
  void flush() override { flushedPlayerGuns.push_back(m_values.getInt("PlayerGuns")); }
  std::vector<int32_t> flushedPlayerGuns;  // "PlayerGuns" at each flush
};

// The rewarded videos asked for, by their listener.
class RecordingAds final : public level::AdService {
 public:
  bool interstitialLoaded() override { return false; }
  void showInterstitial() override {}
  void showDefaultVideo() override {}
  void showRewardVideo(engine::GameObject& listener) override { listeners.push_back(&listener); }
  std::vector<engine::GameObject*> listeners;
};

struct MenuWorld {
  MenuWorld() {
    app::registerGameComponents();
    engine::WorldSettings settings;
    settings.assetRoot = MAIN_MENU_FIXTURE_ASSETS;
    world = std::make_unique<engine::World>(settings, store);
    world->setInputBackend(&input);
    world->loadNow("Newmenu_OLD");
    world->step();
  }
  void click(const std::string& path) {
    engine::GameObject* o = world->find(path);
    if (!o || !o->getComponent<ui::Button>()) throw std::runtime_error("no button " + path);
    std::string error;
    if (!o->getComponent<ui::Button>()->press(error)) throw std::runtime_error(error);
  }
  menus::MainMenu& menu() const { return *world->find("/Menu")->getComponent<menus::MainMenu>(); }

  FlushCountingStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

// The shop's purchase is two writes; when the gun cannot be saved the cash is given back.
TEST(MainMenuShop, AGunThatCannotBeSavedCostsNothing) {
  for (const char* refused : {"Earnings", "Gun2"}) {
    SCOPED_TRACE(refused);
    app::registerGameComponents();
    store_test::RefusingStore store;
    store.setInt("Earnings", 5000);
    store.refused.insert(refused);
    engine::WorldSettings settings;
    settings.assetRoot = MAIN_MENU_FIXTURE_ASSETS;
    engine::World world(settings, store);
    world.loadNow("Newmenu_OLD");
    world.step();
    world.find("/Menu")->getComponent<menus::MainMenu>()->PurchaseGun("4000:2");
    EXPECT_EQ(store.getInt("Earnings"), 5000);
    EXPECT_FALSE(store.hasKey("Gun2") && store.getString("Gun2") == "true");
    EXPECT_THAT(world.log().lines().back(), testing::HasSubstr("not saved: the purchase of gun 2"));
  }
}

TEST(MainMenuPlatform, TheScreenNeverSleepsOnceTheMenuExists) {
  MenuWorld w;
  EXPECT_EQ(w.world->app().sleepTimeout(), engine::kSleepNever);
  w.world->loadNow("AnimalSelection");
  w.world->step();
  EXPECT_EQ(w.world->app().sleepTimeout(), engine::kSleepNever);
}

TEST(MainMenuPlatform, ChoosingTheCarriedGunFlushesItAtOnce) {
  MenuWorld w;
  EXPECT_THAT(w.store.flushedPlayerGuns, IsEmpty());
  w.store.setString("Gun2", "true");
  w.world->step();
  w.click("/Canvas/Shop/Gun2/Select");
  w.menu().PlayerGuns(4);
  EXPECT_THAT(w.store.flushedPlayerGuns, ElementsAre(2, 4));
}

TEST(MainMenuPlatform, OnlyHttpLinksAreOpened) {
  MenuWorld w;
  w.click("/Canvas/Corner/Settings");
  w.click("/Canvas/Settings/MoreGames");
  w.click("/Canvas/Settings/RateUs");
  w.click("/Canvas/Settings/Privacy");
  EXPECT_THAT(w.world->app().openedUrls(), ElementsAre("https://example.org/rate"));
}

TEST(MainMenuPlatform, PlayOpensAnimalSelectionAtTheNextFrame) {
  MenuWorld w;
  w.click("/Canvas/Play");
  EXPECT_EQ(w.world->sceneName(), "Newmenu_OLD");
  w.world->step();
  EXPECT_EQ(w.world->sceneName(), "AnimalSelection");
  EXPECT_FALSE(w.world->app().indicator().started);
}

TEST(MainMenuPlatform, TheExitDialogsConfirmQuitsAndItsCancelStays) {
  MenuWorld w;
  w.input.keyUp("Escape");
  w.world->step();
  w.click("/Canvas/ExitMenu/No");
  EXPECT_FALSE(w.world->app().quitRequested());
  EXPECT_FALSE(w.world->find("/Canvas/ExitMenu")->activeSelf());
  w.input.keyUp("Escape");
  w.world->step();
  w.click("/Canvas/ExitMenu/Yes");
  EXPECT_TRUE(w.world->app().quitRequested());
}

TEST(MainMenuPlatform, ARewardedVideoIsAskedForWithTheMenusObjectAsListener) {
  MenuWorld w;
  RecordingAds ads;
  level::setAdService(*w.world, &ads);
  w.click("/Canvas/Shop/Gun6/Offer/Video");
  ASSERT_THAT(ads.listeners, ElementsAre(w.world->find("/Menu")));
  EXPECT_EQ(w.world->sendMessage(*ads.listeners[0], "ReceiveReward", std::string("coins")), 1);
  EXPECT_EQ(w.store.getString("Gun6"), "true");
  EXPECT_FALSE(w.world->find("/Canvas/Shop/Gun6/Lock")->activeSelf());
  level::setAdService(*w.world, nullptr);
}

}  // namespace
}  // namespace main_menu_tests
