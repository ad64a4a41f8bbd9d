// The classic main menu frame by frame at 60 frames a second: the first run's settings and gun,
// the logo and the three slide-ins, the back key's dialogue, the free-coins button's 30 s, and
// Play with and without sound effects.
#include "campaign/menu_script.h"

#include "tests/classic/classic_world.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace classic_tests {
namespace {

using campaign::MenuScript;

MenuScript& menu(ClassicWorld& w) {
  return w.component<MenuScript>("/Menu");
}

// Frames until `done` holds, at most `limit`; returns how many ran.
template <class F>
int framesUntil(ClassicWorld& w, F done, int limit = 2000) {
  int n = 0;
  while (!done() && n < limit) {
    w.frames(1);
    ++n;
  }
  return n;
}

TEST(MenuScript, FirstRunTurnsMusicAndEffectsOnAndGivesGunOne) {
  struct Case {
    int storedMusic, storedFx, storedGun;  // -1: not stored
    int music, fx, gun;
  };
  const Case cases[] = {
      {-1, -1, -1, 1, 1, 1},
      {0, 0, 0, 1, 1, 1},
      {2, 3, 4, 2, 3, 4},  // stored choices stay
      {1, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedMusic << " " << c.storedFx << " " << c.storedGun);
    ClassicWorld w;
    if (c.storedMusic >= 0) w.store.setInt("Music", c.storedMusic);
    if (c.storedFx >= 0) w.store.setInt("FX", c.storedFx);
    if (c.storedGun >= 0) w.store.setInt("PlayerGuns", c.storedGun);
    w.load("Menu");
    EXPECT_EQ(w.store.getInt("Music"), c.music);
    EXPECT_EQ(w.store.getInt("PlayerGuns"), c.gun);
    // The play picture button stores "FX" = 1 whenever it is created.
    EXPECT_EQ(w.store.getInt("FX"), 1);
  }
}

TEST(MenuScript, CreationPutsTheTimeScaleBackToOne) {
  ClassicWorld w;
  w.world->setTimeScale(0.0f);
  w.load("Menu");
  EXPECT_FLOAT_EQ(w.world->timeScale(), 1.0f);
}

TEST(MenuScript, ButtonsSlideInOneAfterAnother) {
  ClassicWorld w;
  w.load("Menu");
  MenuScript& m = menu(w);
  const int play = 1 + framesUntil(w, [&] { return m.btnratestate; });
  EXPECT_FLOAT_EQ(m.Buttonplay, MenuScript::kPlayTarget);
  EXPECT_FLOAT_EQ(m.Buttonmore, 0.0f);
  // 342 / 400 s = 0.855 s: 52 frames to pass the target, one more to sit on it.
  EXPECT_EQ(play, 53);
  const int rate = framesUntil(w, [&] { return m.btnmorestate; });
  EXPECT_FLOAT_EQ(m.Buttonrate, MenuScript::kSideTarget);
  EXPECT_EQ(rate, 42);  // 278 / 400 s = 0.695 s, 42 frames, the last one at the target
  const int more = framesUntil(w, [&] { return m.Buttonmore == MenuScript::kSideTarget; });
  EXPECT_EQ(more, 42);
  EXPECT_FLOAT_EQ(m.logoanimation, MenuScript::kLogoTop);
  EXPECT_TRUE(w.drew("button (746, 544, 278, 102) \"\" style=ratestyle"));
  EXPECT_TRUE(w.drew("button (682, 424, 342, 119) \"\" style=playstyle"));
  EXPECT_TRUE(w.drew("texture (241, 10, 542, 300) textures/ui/classic_logo.png"));
}

TEST(MenuScript, BackKeyDuringTheSlideInOpensTheDialogueAndTheButtonsGo) {
  ClassicWorld w;
  w.load("Menu");
  MenuScript& m = menu(w);
  w.frames(10);
  w.input.keyDown("Escape");
  w.frames(1);
  EXPECT_TRUE(m.exitdialogue);
  EXPECT_FALSE(w.drew("style=playstyle"));
  EXPECT_TRUE(w.drew("texture (231, 307, 562, 350) textures/ui/classic_exit.png"));
  EXPECT_TRUE(w.drew("style=freecoins"));
  EXPECT_TRUE(w.drew("classic_logo.png"));
  const float play = m.Buttonplay;
  w.frames(200);
  EXPECT_GT(m.Buttonplay, play);
  EXPECT_FLOAT_EQ(m.Buttonmore, MenuScript::kSideTarget);
  EXPECT_FALSE(w.drew("style=morestyle"));
  // Its first button opens the game page and leaves it open; its second quits.
  w.click(w.screenPoint({300, 570}));
  EXPECT_TRUE(m.exitdialogue);
  ASSERT_EQ(w.world->app().openedUrls().size(), 1u);
  EXPECT_FALSE(w.world->app().quitRequested());
  w.click(w.screenPoint({600, 570}));
  EXPECT_TRUE(w.world->app().quitRequested());
}

TEST(MenuScript, FreeCoinsComesBackThirtySecondsAfterItsPress) {
  ClassicWorld w;
  w.load("Menu");
  MenuScript& m = menu(w);
  w.click(w.screenPoint({100, 700}));
  EXPECT_FALSE(m.showcoinfree);
  w.frames(1);
  EXPECT_FALSE(w.drew("style=freecoins"));
  w.frames(60 * 30 - 3);
  EXPECT_FALSE(m.showcoinfree);
  w.frames(3);
  EXPECT_TRUE(m.showcoinfree);
  EXPECT_TRUE(w.drew("button (0, 628, 232, 129) \"\" style=freecoins"));
  EXPECT_EQ(w.world->sceneName(), "Menu");
}

TEST(MenuScript, PlayWaitsForItsClickOnlyWhenEffectsAreOn) {
  struct Case {
    int fx;
    int framesToLoad;  // frames after the click until LevelSelection is up
    bool click;
  };
  const Case cases[] = {{1, 61, true}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    ClassicWorld w;
    w.load("Menu");
    w.frames(100);
    w.store.setInt("FX", c.fx);
    w.click(w.screenPoint({900, 480}));
    const int n = framesUntil(
        w, [&] { return w.world->sceneName() == "LevelSelection"; }, 200);
    EXPECT_EQ(n, c.framesToLoad);
    EXPECT_TRUE(w.world->app().indicator().started);
    EXPECT_EQ(w.world->app().indicator().style, engine::IndicatorStyle::Large);
    const auto clips = w.playedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/click.wav"), c.click ? 1 : 0);
  }
}

TEST(MenuScript, RateAndMoreOpenOnlyHttpLinksAndClickWithEffectsOn) {
  ClassicWorld w;
  w.load("Menu");
  w.frames(200);
  w.click(w.screenPoint({900, 600}));  // Rate: its link is left unset
  EXPECT_TRUE(w.world->app().openedUrls().empty());
  w.click(w.screenPoint({900, 700}));  // More
  ASSERT_EQ(w.world->app().openedUrls().size(), 1u);
  EXPECT_EQ(w.world->app().openedUrls()[0].rfind("https://", 0), 0u);
  const auto clips = w.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/click.wav"), 2);
}

}  // namespace
}  // namespace classic_tests
