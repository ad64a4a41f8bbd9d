// The classic level list frame by frame: locks by "LastLevel", the two pages, Next into the
// empty page 3, Home, the back key, and level n loading build position n + 3.
#include "campaign/levelselect.h"

#include "tests/classic/classic_world.h"

#include <gtest/gtest.h>
#include <string>

namespace classic_tests {
namespace {

// The slot k's rectangle text on the list, open or locked.
std::string openSlot(int k, int level) {
  const int x[] = {137, 341, 545, 749};
  return "button (" + std::to_string(x[k]) + ", 600, 150, 150) textures/ui/classic_level" +
         std::to_string(level) + ".png";
}
std::string lockedSlot(int k) {
  const std::string x[] = {"137", "342.2", "547.4", "752.6"};
  return "button (" + x[k] + ", 600, 140, 140) textures/ui/classic_locked.png";
}

void next(ClassicWorld& w) {
  w.click(w.screenPoint({930, 670}));
  w.frames(1);  // the pass of the click still drew the old page
}

TEST(LevelList, LocksFollowTheStoredProgress) {
  struct Case {
    int lastLevel;  // -1: not stored
    int open;
  };
  const Case cases[] = {{-1, 1}, {0, 1}, {5, 5}, {8, 8}, {12, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLevel);
    ClassicWorld w;
    if (c.lastLevel >= 0) w.store.setInt("LastLevel", c.lastLevel);
    w.load("LevelList");
    w.frames(1);
    for (int page = 1; page <= 2; ++page) {
      EXPECT_EQ(w.component<campaign::levelselect>("/LevelList").no, page);
      for (int k = 0; k < 4; ++k) {
        const int level = (page - 1) * 4 + k + 1;
        SCOPED_TRACE(level);
        EXPECT_EQ(w.drew(openSlot(k, level)), level <= c.open);
        EXPECT_EQ(w.drew(lockedSlot(k)), level > c.open);
      }
      next(w);
    }
    // Page 3: the title, Next and Home, no levels.
    EXPECT_EQ(w.component<campaign::levelselect>("/LevelList").no, 3);
    EXPECT_FALSE(w.drew("classic_level"));
    EXPECT_FALSE(w.drew("classic_locked"));
    EXPECT_TRUE(w.drew("\"SELECT LEVEL\""));
    EXPECT_TRUE(w.drew("style=NextButton"));
    w.click(w.screenPoint({120, 280}));  // Home
    w.frames(1);
    EXPECT_EQ(w.world->sceneName(), "Menu");
  }
}

TEST(LevelList, LevelNLoadsBuildPositionNPlusThree) {
  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE(level);
    ClassicWorld w;
    w.store.setInt("LastLevel", 8);
    w.load("LevelList");
    if (level > 4) next(w);
    const int k = (level - 1) % 4;
    w.click(w.screenPoint({137.0f + 204.0f * static_cast<float>(k) + 75.0f, 675.0f}));
    EXPECT_TRUE(w.world->app().indicator().started);
    EXPECT_EQ(w.world->app().indicator().style, engine::IndicatorStyle::Large);
    w.frames(1);
    EXPECT_EQ(w.world->buildIndex(), level + 3);
    if (level <= 6) {
      EXPECT_EQ(w.world->sceneName(), "Level" + std::to_string(level));
    }
  }
}

TEST(LevelList, ALockedLevelDoesNothing) {
  ClassicWorld w;
  w.load("LevelList");
  w.click(w.screenPoint({137.0f + 204.0f + 70.0f, 670.0f}));
  w.frames(1);
  EXPECT_EQ(w.world->sceneName(), "LevelList");
  EXPECT_FALSE(w.world->app().indicator().started);
}

TEST(LevelList, TheBackKeyQuits) {
  ClassicWorld w;
  w.load("LevelList");
  EXPECT_FALSE(w.world->app().quitRequested());
  w.input.keyDown("Escape");
  w.frames(1);
  EXPECT_TRUE(w.world->app().quitRequested());
}

}  // namespace
}  // namespace classic_tests
