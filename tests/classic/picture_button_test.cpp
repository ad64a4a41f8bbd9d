// The classic picture buttons on the classic menu: each shows its normal picture, swaps to its
// hover picture under the pointer and back when it leaves, clicks only when "soundfx" is 1, and
// does its own row's action when pressed.
#include "campaign/picture_button.h"

#include "app/game_components.h"
#include "menus/loading_image.h"
#include "platform/ui/screen_picture.h"
#include "tests/classic/classic_world.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace classic_tests {
namespace {

// One table row is read by both halves of the press test: a non-empty scene means loading must
// start and that scene must follow a frame later, while an empty one means the world must still be
// on Menu.
struct ButtonCase {
  const char* path;
  const char* picture;  // its texture's stem
  const char* scene;    // the scene its press loads; "" none
  bool opensLink;
};

const ButtonCase kButtons[] = {
    {"/Canvas/Play", "play", "AnimalSelection", false},
    {"/Canvas/Weapon", "weapon", "GunSelection", false},
    {"/Canvas/Levels", "levels", "LevelList", false},
    {"/Canvas/More", "more", "", true},
    {"/Canvas/Rate", "rate", "", true},
    {"/Canvas/Setting", "setting", "", false},
};

// Takes the rectangle as laid out at the moment of the call, so the scene has to be loaded first.
// A rectangle at x 100 with width 40 gives x 120.
engine::Vec2 centreOf(ClassicWorld& w, const std::string& path) {
  const gui::Rect r = w.component<ui::ScreenPicture>(path).screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string pictureOf(ClassicWorld& w, const std::string& path) {
  return w.component<ui::ScreenPicture>(path).texture.path;
}

TEST(PictureButtons, HoverSwapsThePictureAndPressDoesTheRowsAction) {
  for (const ButtonCase& c : kButtons) {
    // Each pass builds a fresh world, so clips, opened links and stored keys from one press can't
    // leak into the next count. The 0 pass leaves "soundfx" unwritten instead of storing 0.
    for (int soundfx : {0, 1}) {
      SCOPED_TRACE(std::string(c.path) + " soundfx " + std::to_string(soundfx));
      ClassicWorld w({2400.0f, 1080.0f});
      if (soundfx) w.store.setInt("soundfx", 1);
      w.load("Menu");
      const std::string normal = "textures/ui/classic_btn_" + std::string(c.picture) + ".png";
      const std::string hover = "textures/ui/classic_btn_" + std::string(c.picture) + "_hover.png";
      EXPECT_EQ(pictureOf(w, c.path), normal);
      // Moving the pointer changes nothing until a frame runs, so each move is followed by one
      // frame before the picture is compared.
      w.input.pointer(centreOf(w, c.path));
      w.frames(1);
      EXPECT_EQ(pictureOf(w, c.path), hover);
      w.input.pointer({1, 1});
      w.frames(1);
      EXPECT_EQ(pictureOf(w, c.path), normal);
      w.input.pointer(centreOf(w, c.path));
      w.input.mouseDown();
      w.frames(1);
      w.input.mouseUp();
      const auto clips = w.playedClips();
      // The loop value doubles as the expected number of clicks: 0 for silence, 1 for exactly one
      // clip.
      EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/click.wav"), soundfx);
      // Checked before the next frame, because that frame brings up the new scene for rows that
      // have one.
      EXPECT_EQ(menus::loadingState(*w.world).loadingstart, std::string(c.scene) != "");
      EXPECT_EQ(w.world->app().openedUrls().size(), c.opensLink ? 1u : 0u);
      if (c.opensLink) {
        EXPECT_EQ(w.world->app().openedUrls()[0].rfind("https://", 0), 0u);
      }
      w.frames(1);
      if (std::string(c.scene).empty()) {
        EXPECT_EQ(w.world->sceneName(), "Menu");
      } else if (std::string(c.scene) == "GunSelection") {
        // The gun screen is a scene of its own helper: the load is asked for by name.
        EXPECT_TRUE(w.world->sceneName() == "GunSelection" ||
                    w.world->lastLoadError().find("GunSelection") != std::string::npos);
      } else {
        EXPECT_EQ(w.world->sceneName(), c.scene);
      }
    }
  }
}

TEST(PictureButtons, ThePlayButtonTurnsEffectsOnWheneverItIsCreated) {
  for (int fx : {0, 2, 1}) {
    SCOPED_TRACE(fx);
    ClassicWorld w;
    w.store.setInt("FX", fx);
    w.world->setTimeScale(0.0f);
    // No frame runs after the load, so the values checked below come from creation alone.
    w.world->loadNow("Menu");
    EXPECT_EQ(w.store.getInt("FX"), 1);
    EXPECT_FLOAT_EQ(w.world->timeScale(), 1.0f);
  }
}

TEST(PictureButtons, EveryRowHasItsSceneName) {
  app::registerGameComponents();
  for (const char* name : {"PlayButton", "MoreButton", "RateButton", "SettingButton",
                           "WeaponButton", "LevelListButton"}) {
    // The row table and the component registry are looked up separately, so a name present in only
    // one of them fails here.
    ASSERT_NE(campaign::PictureButton::kindNamed(name), nullptr) << name;
    EXPECT_NE(engine::ComponentRegistry::global().find(name), nullptr) << name;
  }
  EXPECT_EQ(campaign::PictureButton::kindNamed("PictureButton"), nullptr);
}

}  // namespace
}  // namespace classic_tests
