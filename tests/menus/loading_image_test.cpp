// LoadingImage: a screen's loading picture is hidden when the screen is created, whatever the
// last screen left in the flag, and shown from the frame after a picture-button raises the flag
// until the screen is replaced.
#include "menus/loading_image.h"

#include "app/game_components.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "platform/ui/screen_picture.h"

#include <gtest/gtest.h>
#include <memory>

namespace menu_tests {
namespace {

struct LoadingWorld {
  LoadingWorld() {
    app::registerGameComponents();
    world = std::make_unique<engine::World>(
        engine::WorldSettings{.assetRoot = SPLASH_FIXTURE_ASSETS}, store);
  }
  bool& flag() { return menus::loadingState(*world).loadingstart; }
  bool pictureShown() const {
    return world->find("/LoadingPicture")->getComponent<ui::ScreenPicture>()->enabled();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }

  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

TEST(LoadingImage, ACreatedScreenLowersTheFlagAndHidesItsPicture) {
  for (const bool raised : {false, true}) {
    SCOPED_TRACE(raised ? "flag raised by the last screen" : "flag low");
    LoadingWorld w;
    w.flag() = raised;
    w.world->loadNow("Loading");
    EXPECT_FALSE(w.flag());
    EXPECT_FALSE(w.pictureShown());
    w.frames(30);
    EXPECT_FALSE(w.pictureShown());
  }
}

TEST(LoadingImage, ARaisedFlagShowsThePictureFromTheNextFrameAndItStaysShown) {
  LoadingWorld w;
  w.world->loadNow("Loading");
  w.frames(2);
  w.flag() = true;
  EXPECT_FALSE(w.pictureShown());
  w.frames(1);
  EXPECT_TRUE(w.pictureShown());
  w.flag() = false;
  w.frames(10);
  EXPECT_TRUE(w.pictureShown()) << "only the scene load takes it away";
}

TEST(LoadingImage, AScreenWithoutOneLeavesTheFlagRaised) {
  LoadingWorld w;
  w.flag() = true;
  w.world->loadNow("NoLoadingPicture");
  w.frames(5);
  EXPECT_TRUE(w.flag());
  w.world->loadNow("Loading");
  EXPECT_FALSE(w.flag());
}

TEST(LoadingImage, TheFlagIsTheWorldsOwn) {
  LoadingWorld a;
  LoadingWorld b;
  a.flag() = true;
  EXPECT_FALSE(b.flag());
}

}  // namespace
}  // namespace menu_tests
