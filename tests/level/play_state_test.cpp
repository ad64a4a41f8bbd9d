// Two games in one process: each world keeps its own mission and play state, across its own
// scene loads.
#include "level/play_state.h"

#include "tests/level/level_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Writes straight into the play state of one world, before its scene loads, which is how the level
// gets its limit and target.
void setMission(leveltest::LevelWorld& w, int32_t seconds, int32_t kills) {
  level::playState(*w.world).time_Limit = seconds;
  level::playState(*w.world).totalanimals = kills;
}

TEST(PlayState, TwoWorldsInOneProcessPlayTheirOwnMissions) {
  leveltest::LevelWorld first;
  leveltest::LevelWorld second;
  setMission(first, 30, 1);
  setMission(second, 45, 3);
  first.load();
  second.load();
  first.startMission();
  // These references follow the live state, so the later expectations see what the frames have
  // changed.
  const level::PlayState& a = level::playState(*first.world);
  const level::PlayState& b = level::playState(*second.world);
  EXPECT_FALSE(a.gameover);
  EXPECT_TRUE(b.gameover) << "the second game's player has not pressed Start";

  // One kill meets the first world's target of 1; the second world gets no kill and has a target
  // of 3.
  level::playState(*first.world).killedanimals = 1;
  level::playState(*first.world).firestatus = true;
  // 2.1 s comes to 126 frames, and both worlds run equally long, so only their own state can tell
  // them apart.
  first.seconds(2.1f);
  second.seconds(2.1f);
  EXPECT_TRUE(a.missionsuccess);
  EXPECT_TRUE(first.shown("/Canvas/MissionCom"));
  EXPECT_FALSE(b.missionsuccess);
  EXPECT_EQ(b.killedanimals, 0);
  EXPECT_FALSE(b.firestatus);
  EXPECT_EQ(b.time_Limit, 45);
  EXPECT_EQ(b.totalanimals, 3);
}

TEST(PlayState, TheMissionOutlivesARestartOfItsLevel) {
  leveltest::LevelWorld w;
  setMission(w, 30, 2);
  level::playState(*w.world).hint = "Hunt two rabbits.";
  w.load();
  w.startMission();
  w.seconds(3.0f);
  // Loads again without calling setMission, so the values below can only come from the first call.
  w.load();
  const level::PlayState& play = level::playState(*w.world);
  EXPECT_EQ(play.time_Limit, 30);
  EXPECT_EQ(play.totalanimals, 2);
  EXPECT_EQ(play.hint, "Hunt two rabbits.");
  w.startMission();
  // The first run had already used up some of the 30 seconds; reaching 29 shows the count began
  // again at the limit.
  w.runUntilTimeLeft(29);
  EXPECT_EQ(w.controller().timeCount, 29) << "the restarted countdown runs from the same limit";
}

}  // namespace
