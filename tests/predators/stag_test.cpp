// The stags of the fixture scene "Stags": the kill rule by the kind of shot with each kind's
// label, each stag reading its own markers, the alert and the flight along the run points, the
// snow stag's 25 m, and game over.
#include "animals/patrol/stag.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "platform/physics/components/collider.h"
#include "platform/ui/canvas.h"
#include "tests/predators/predator_world.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace predators_test {
namespace {

using level::DragonCounter;

// One strike and what it must leave behind. The two counts are the totals expected in the play
// state after the hit, so one of them is 1 and the other 0.
struct StagKill {
  const char* name;      // of the case
  const char* stag;      // the stag's object
  const char* collider;  // the collider struck
  const char* label;
  int headshoots;
  int bodyshoots;
};

// Names the case in test output.
void PrintTo(const StagKill& c, std::ostream* out) {
  *out << c.name;
}

// A head collider is a child with the stag's own name, as in "/RunStag/RunStag"; the body collider
// is on the stag's object itself. The labels are compared character by character, and those of the
// snow and loop stags have a space before the line break.
const StagKill kKills[] = {
    {"RunningHead", "/RunStag", "/RunStag/RunStag", "Head Shoot\n$50", 1, 0},
    {"RunningBody", "/RunStag", "/RunStag", "Body Shoot\n$25", 0, 1},
    {"SnowHead", "/SnowNear", "/SnowNear/SnowNear", "Head Shoot \n$50", 1, 0},
    {"SnowBody", "/SnowNear", "/SnowNear", "Body Shoot \n$25", 0, 1},
    {"WalkingHead", "/WalkStag", "/WalkStag/WalkStag", "Head Shoot\n$50", 1, 0},
    {"WalkingBody", "/WalkStag", "/WalkStag", "Body Shoot\n$25", 0, 1},
    {"LoopHead", "/LoopStag", "/LoopStag/LoopStag", "Head Shoot \n$50", 1, 0},
    {"LoopBody", "/LoopStag", "/LoopStag", "Body Shoot \n$25", 0, 1},
};

class StagKillTest : public testing::TestWithParam<StagKill> {};

// Strikes once, checks the payment, label, log and state one frame later, then lets two more
// seconds pass to see that none of it is repeated.
TEST_P(StagKillTest, AHitPaysByTheKindOfShotShowsItsLabelAndKillsOnce) {
  const StagKill& k = GetParam();
  PredatorWorld w("Stags");
  w.store.setInt("FX", 1);
  w.frames(20);
  w.strike(k.collider);
  w.frames(1);

  engine::GameObject* label = w.world->find("/KillLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getComponent<ui::Text>()->text, k.label);
  EXPECT_EQ(level::playState(*w.world).headshoots, k.headshoots);
  EXPECT_EQ(level::playState(*w.world).bodyshoots, k.bodyshoots);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0) << "stags count by the kind of shot only";
  EXPECT_TRUE(w.logHas(k.headshoots ? "head shoot" : "body shoot"));
  EXPECT_EQ(w.clip(k.stag), "death");
  EXPECT_EQ(w.object(k.stag).tag(), "deadbody");
  EXPECT_TRUE(w.component<physics::Collider>(k.stag).enabled()) << "a stag keeps its collider";
  EXPECT_TRUE(w.component<animals::Stag>(k.stag).death);

  // Taken after the frame that handled the hit, so any later movement of the dead stag shows as a
  // difference.
  const engine::Vec3 fallen = w.position(k.stag);
  w.seconds(2.0f);
  // The sum covers both kinds of shot: a head hit that was later paid as a body hit too would make
  // it 2.
  EXPECT_EQ(level::playState(*w.world).headshoots + level::playState(*w.world).bodyshoots, 1);
  const auto& roots = w.world->roots();
  // Counts the labels among the roots, since find() alone could not tell one label from several.
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                          [](const auto& o) { return o->name() == "KillLabel"; }),
            1);
  EXPECT_EQ(w.position(k.stag), fallen);
  EXPECT_EQ(w.clip(k.stag), "death");
  const std::vector<std::string>& played = w.audio().playedClips();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/death.wav"), 1);
}

// The last argument turns each case's name into part of the test's name, so names in kKills must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, StagKillTest, testing::ValuesIn(kKills),
                         [](const testing::TestParamInfo<StagKill>& info) {
                           return std::string(info.param.name);
                         });

// The strikes come in separate frames, head first. The unmatched head strike must use up the
// stag's check, so that the body strike, which kills in the other scene, has no effect here.
TEST(Stag, AHeadStrikeOnAnotherNameKillsNothingAndTheBodyIsNoLongerConsulted) {
  // The patrol lanes' stags have their head colliders named "Head", not like the stag.
  PredatorWorld w("Patrol");
  w.frames(10);
  w.strike("/Stag/Head");
  w.frames(1);
  w.strike("/Stag");
  // Half a second gives a delayed reaction time to appear before the checks.
  w.frames(30);
  EXPECT_FALSE(w.component<animals::Stag>("/Stag").death);
  EXPECT_EQ(level::playState(*w.world).headshoots + level::playState(*w.world).bodyshoots, 0);
  EXPECT_FALSE(w.logHas("head shoot"));
  EXPECT_FALSE(w.logHas("body shoot"));
  EXPECT_EQ(w.clip("/Stag"), "walk");
}

// Both stags are called "Twin" and differ only in their parent, so a hit matched by name alone
// would kill both. The count of 1 and the second stag's continued walk show that the hit stayed
// with the one struck.
TEST(Stag, OfTwoStagsWithOneHitNameOnlyTheOneStruckDies) {
  PredatorWorld w("Stags");
  w.frames(10);
  w.strike("/HerdA/Twin");
  w.frames(1);
  EXPECT_TRUE(w.component<animals::Stag>("/HerdA/Twin").death);
  EXPECT_FALSE(w.component<animals::Stag>("/HerdB/Twin").death);
  EXPECT_EQ(level::playState(*w.world).bodyshoots, 1);
  const engine::Vec3 walking = w.position("/HerdB/Twin");
  w.frames(10);
  EXPECT_NE(w.position("/HerdB/Twin"), walking);
}

// One frame of a stag, after the frame.
struct StagSample {
  std::string clip;
  float runnumber;
  bool bulletfire;
  bool runmode;
  engine::Vec3 position;
};

// Steps the world and samples after each step, so s[0] is the state after the first frame
// following the call. The reference to the stag is kept throughout, so its component must survive
// the whole recording.
std::vector<StagSample> record(PredatorWorld& w, const std::string& path, int frames) {
  auto& stag = w.component<animals::Stag>(path);
  std::vector<StagSample> s;
  for (int i = 0; i < frames; ++i) {
    w.frames(1);
    s.push_back({w.clip(path), stag.runnumber, stag.bulletfire, stag.runmode, w.position(path)});
  }
  return s;
}

// The shot is set just before recording, so s[0] is the frame in which the stag notices it. Three
// seconds are 180 frames: samples 0 to 179 wait, sample 180 has runmode set while still showing
// "idle2", and sample 181 is the first with "run".
TEST(Stag, TheFirstShotFreezesARunningStagThreeSecondsThenItFleesToItsLastRunPoint) {
  PredatorWorld w("Stags");
  w.frames(30);
  level::playState(*w.world).firestatus = true;
  const std::vector<StagSample> s = record(w, "/RunStag", framesOf(40.0f));

  const int waited = framesOf(3.0f);
  for (int i = 0; i <= waited; ++i) {
    const StagSample& f = s[static_cast<size_t>(i)];
    ASSERT_EQ(f.clip, "idle2") << "frame " << i;
    ASSERT_TRUE(f.bulletfire);
    ASSERT_EQ(f.runmode, i == waited) << "frame " << i;
    // Compared with the first sample after the shot, so the stag must stand still from the frame
    // in which it notices.
    ASSERT_EQ(f.position, s[0].position) << "frame " << i;
  }
  EXPECT_EQ(s[static_cast<size_t>(waited) + 1].clip, "run");

  const std::vector<engine::Vec3> points{w.position("/Run1"), w.position("/Run2")};
  for (size_t stage = 1; stage <= points.size(); ++stage) {
    // Finds the first sample i with the next stage number; for stage 1 that is runnumber 2. The
    // stage moves on one frame after arrival, so sample i - 1 is the first closer than 3 to the
    // point and sample i - 2 is still at 3 or more.
    const auto next = std::find_if(s.begin(), s.end(), [&](const StagSample& f) {
      return f.runnumber == static_cast<float>(stage + 1);
    });
    ASSERT_NE(next, s.end()) << "stage " << stage << " never ended";
    const size_t i = static_cast<size_t>(next - s.begin());
    EXPECT_LT(glm::distance(s[i - 1].position, points[stage - 1]), 3.0f);
    EXPECT_GE(glm::distance(s[i - 2].position, points[stage - 1]), 3.0f);
  }
  EXPECT_EQ(s.back().clip, "idle2");
  EXPECT_LT(glm::distance(s.back().position, w.position("/Run3")), 3.0f);
  // Of the 2400 samples this compares the last, 2399, with 2340, so the stag has stood still for
  // at least the final 59 steps.
  EXPECT_EQ(s.back().position, s[s.size() - 60].position) << "it stays at the last run point";
}

// The shot is set before the first frame, so the near stag has noticed it in s[0]. Its wait is 240
// frames: runmode is set in sample 240 and the run clip shows in 241. The far stag is checked in
// every frame, together with the distance that keeps it unaware.
TEST(Stag, ASnowStagWithinTwentyFivePatrolsOnFourSecondsThenFleesAndOneFartherNeverNotices) {
  PredatorWorld w("Stags");
  level::playState(*w.world).firestatus = true;
  auto& far = w.component<animals::Stag>("/SnowFar");
  std::vector<StagSample> s;
  {
    auto& near = w.component<animals::Stag>("/SnowNear");
    for (int i = 0; i < framesOf(10.0f); ++i) {
      w.frames(1);
      s.push_back({w.clip("/SnowNear"), near.runnumber, near.bulletfire, near.runmode,
                   w.position("/SnowNear")});
      ASSERT_FALSE(far.bulletfire) << "frame " << i;
      ASSERT_GE(far.playerdistance, 25.0f);
    }
  }
  const int waited = framesOf(4.0f);
  for (int i = 0; i <= waited; ++i) {
    const StagSample& f = s[static_cast<size_t>(i)];
    // Unlike the running stag, this one goes on patrolling while it waits, so both walking and the
    // idle of a patrol point are accepted.
    ASSERT_TRUE(f.clip == "walk" || f.clip == "idle1") << "frame " << i << ": " << f.clip;
    ASSERT_TRUE(f.bulletfire);
    ASSERT_EQ(f.runmode, i == waited) << "frame " << i;
  }
  EXPECT_NE(s[0].position, s[20].position) << "it walked on after the shot";
  EXPECT_EQ(s[static_cast<size_t>(waited) + 1].clip, "run");
  // After ten seconds the far stag may be walking or idling at a point, so each of its patrol
  // clips is accepted; "run" is not.
  EXPECT_TRUE(w.clip("/SnowFar") == "walk" || w.clip("/SnowFar") == "idle1" ||
              w.clip("/SnowFar") == "idle2");
}

// Ten frames after the shot the clip must still be "walk" and the position must have changed,
// which rules out both a freeze and a walk on the spot.
TEST(Stag, StagsThatNeverFleeWalkOnThroughTheShot) {
  PredatorWorld w("Stags");
  w.frames(10);
  level::playState(*w.world).firestatus = true;
  for (const char* stag : {"/WalkStag", "/LoopStag"}) {
    const engine::Vec3 before = w.position(stag);
    w.frames(10);
    EXPECT_EQ(w.clip(stag), "walk") << stag;
    EXPECT_NE(w.position(stag), before) << stag;
  }
}

// The slow time scale is set after loading but before the first frame, so the value of 1
// afterwards must come from that frame.
TEST(Stag, TheLoopStagRunsTheGameAtFullSpeedWhenItStarts) {
  PredatorWorld w("Stags");
  w.world->setTimeScale(0.25f);
  w.frames(1);
  EXPECT_EQ(w.world->timeScale(), 1.0f);
}

TEST(Stag, GameOverStopsAFleeingStagWhereItIsAndItNoLongerReactsToHits) {
  PredatorWorld w("Stags");
  level::playState(*w.world).firestatus = true;
  // Five seconds are 300 frames, well past the 180 of the freeze, so the stag is in full flight
  // when the game ends.
  w.seconds(5.0f);
  ASSERT_EQ(w.clip("/RunStag"), "run");
  // Set before the strike, so the hit arrives in a game that is already over. The stag stops
  // moving, yet its clip stays "run".
  level::playState(*w.world).gameover = true;
  const engine::Vec3 stopped = w.position("/RunStag");
  w.strike("/RunStag/RunStag");
  w.seconds(1.0f);
  EXPECT_EQ(w.position("/RunStag"), stopped);
  EXPECT_EQ(w.clip("/RunStag"), "run");
  EXPECT_FALSE(w.component<animals::Stag>("/RunStag").death);
  EXPECT_EQ(level::playState(*w.world).headshoots, 0);
}

}  // namespace
}  // namespace predators_test
