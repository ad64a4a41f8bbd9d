// The bears: the circuit before the first shot and beyond the alert range, the mauling bear's
// run, bite and health drain, the ambush bear's two ambush points, its bite that ends the game
// two seconds later, and the deaths of both.
#include "animals/ground/bear_enemy.h"
#include "animals/ground/bear_enemy1.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/engine/random.h"
#include "platform/physics/components/collider.h"
#include "platform/shooter/body_hit_marker.h"
#include "tests/prey/prey_world.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace prey_tests {
namespace {

using level::DragonCounter;
using level::FPSInputController;
using level::GUI_Controller;
using level::PlayerHealth;

// At 3 m/s one frame covers 0.05 m, at 4 m/s about 0.067 m, at 6 m/s 0.1 m; the distances below
// are built from these steps.
constexpr float kFrame = 1.0f / 60.0f;

struct BearCase {
  // Kept as text because the two bears are different classes: the shared tests read members by
  // name through field() instead of through a typed component.
  const char* type;  // component class
  const char* scene;
  const char* bear;   // the controller's object, at the origin
  const char* model;  // its model, a child at the same spot
};

void PrintTo(const BearCase& c, std::ostream* os) {
  *os << c.scene;
}

class BothBears : public testing::TestWithParam<BearCase> {};
INSTANTIATE_TEST_SUITE_P(Each, BothBears,
                         testing::Values(BearCase{"BearEnemy1", "MaulingBear", "/MaulingBear",
                                                  "/MaulingBear/MaulingBear"},
                                         BearCase{"BearEnemy", "AmbushBear", "/AmbushBear",
                                                  "/AmbushBear/AmbushBear"}));

// Where a bear that walks the circuit from the origin is after `frames` frames at 3 m/s.
engine::Vec3 walkedTowards(const engine::GameObject& waypoint, int frames) {
  // The bear starts at the origin, so the waypoint's position is also the direction of the walk.
  // Its height is dropped because the walk is level; a waypoint straight above the origin would
  // leave a zero vector that cannot be normalized. Thirty frames give 1.5 m.
  engine::Vec3 goal = waypoint.transform().position();
  goal.y = 0.0f;
  return glm::normalize(goal) * (3.0f * kFrame * static_cast<float>(frames));
}

TEST_P(BothBears, WalkTheCircuitBeforeTheFirstShotHoweverNearThePlayerIs) {
  const BearCase& c = GetParam();
  PreyWorld w(c.scene);
  // Ten metres is well inside the range at which the bears react once a shot has been fired. Since
  // firestatus is left alone here, only the missing shot keeps them on the circuit.
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -10.0f});
  w.frames(30);
  EXPECT_EQ(w.clip(c.model), "walk");
  EXPECT_EQ(w.field(c.bear, c.type, "distance"), "0");  // not measured before the first shot
  // The third drawn number names the first waypoint walked to: a way3 of 2 gives the tag
  // "target2".
  const engine::GameObject* waypoint =
      w.world->findWithTag("target" + w.field(c.bear, c.type, "way3"));
  ASSERT_NE(waypoint, nullptr);
  const engine::Vec3 expected = walkedTowards(*waypoint, 30);
  EXPECT_NEAR(glm::distance(w.position(c.bear), expected), 0.0f, 1e-4f);
}

TEST_P(BothBears, WalkTheCircuitWhileThePlayerIsBeyondTheAlertRange) {
  const BearCase& c = GetParam();
  PreyWorld w(c.scene);
  // With the shot fired, distance alone has to hold the bear back, and 80 m does so for both
  // kinds.
  level::playState(*w.world).firestatus = true;
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -80.0f});
  w.frames(30);
  EXPECT_EQ(w.clip(c.model), "walk");
  EXPECT_FLOAT_EQ(level::playState(*w.world).playerhealth, 100.0f);
}

// The mauling bear after the first shot, one frame with the player straight behind it.
struct MaulingCase {
  float distance;  // metres to the player
  const char* clip;
  // Zero means no approach, not standing still: the walking row still moves, but towards a
  // waypoint.
  float moved;  // metres towards the player in the frame
  float healthLost;
};

void PrintTo(const MaulingCase& c, std::ostream* os) {
  *os << "player " << c.distance << " m away";
}

class MaulingBearRange : public testing::TestWithParam<MaulingCase> {};
// The rows bracket both limits. At 49.9 m the bear runs and at 50 it walks, so the alert range
// excludes its limit; at 5.01 m it runs and at 5 it bites, so the bite range includes it.
INSTANTIATE_TEST_SUITE_P(Distances, MaulingBearRange,
                         testing::Values(MaulingCase{49.9f, "run", 3.0f * kFrame, 0.0f},
                                         MaulingCase{50.0f, "walk", 0.0f, 0.0f},
                                         MaulingCase{5.01f, "run", 3.0f * kFrame, 0.0f},
                                         MaulingCase{5.0f, "2LegsBiteAttack", 0.0f, 0.8f},
                                         MaulingCase{4.0f, "2LegsBiteAttack", 0.0f, 0.8f}));

TEST_P(MaulingBearRange, RunsAtThePlayerWithinFiftyMetresAndBitesWithinFive) {
  const MaulingCase& c = GetParam();
  PreyWorld w("MaulingBear");
  level::playState(*w.world).firestatus = true;
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -c.distance});
  w.frames(1);
  const auto& bear = w.component<animals::BearEnemy1>("/MaulingBear");
  // Holds in the running rows too, because the bear measures before it moves: at 49.9 m it reports
  // 49.9, although it ends the frame 0.05 m closer.
  EXPECT_FLOAT_EQ(bear.distance, c.distance);
  EXPECT_EQ(w.clip("/MaulingBear/MaulingBear"), c.clip);
  EXPECT_NEAR(level::playState(*w.world).playerhealth, 100.0f - c.healthLost, 1e-4f);
  const engine::Vec3 p = w.position("/MaulingBear");
  if (c.moved > 0.0f) {
    EXPECT_NEAR(p.z, -c.moved, 1e-6f);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
  } else if (std::string(c.clip) == "walk") {
    // The direction depends on the waypoint drawn, so only the length of the step and its side are
    // checked.
    EXPECT_NEAR(glm::length(p), 3.0f * kFrame, 1e-5f);
    EXPECT_GE(p.z, 0.0f);  // towards a waypoint, away from the player
  } else {
    EXPECT_EQ(p, engine::Vec3(0.0f));
  }
}

TEST(MaulingBear, BitingTakesPointEightAFrameWhileTheHealthIsNotBelowZero) {
  PreyWorld w("MaulingBear");
  level::playState(*w.world).firestatus = true;
  // Two bites' worth. 1.6f is exactly twice 0.8f in binary floating point, so the subtractions
  // leave no rounding error and the whole list can be compared for equality.
  level::playState(*w.world).playerhealth = 1.6f;
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -4.0f});
  std::vector<float> health;
  for (int i = 0; i < 5; ++i) {
    w.frames(1);
    health.push_back(level::playState(*w.world).playerhealth);
  }
  // A health of exactly 0 still loses 0.8; below 0 it loses nothing more.
  EXPECT_EQ(health, (std::vector<float>{0.8f, 0.0f, -0.8f, -0.8f, -0.8f}));
}

TEST(MaulingBear, DiesFromABodyHitWithItsSoundCountedOnceAndKeepsItsFeetOnTheGround) {
  PreyWorld w("MaulingBear");
  level::playState(*w.world).firestatus = true;
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -20.0f});
  // Lets the bear get into its run first, so the death has to interrupt an attack. Ten frames
  // bring it only 0.5 m closer, far from biting.
  w.frames(10);
  w.strike("/MaulingBear/MaulingBear");
  w.frames(1);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.object("/MaulingBear").tag(), "deadbody");
  EXPECT_EQ(w.clip("/MaulingBear/MaulingBear"), "4LegsDeath");
  EXPECT_FALSE(w.component<physics::Collider>("/MaulingBear/MaulingBear").enabled());
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sounds/death.wav"});

  const engine::Vec3 deadAt = w.position("/MaulingBear");
  // Lifts the model off the ground by hand. The second that follows must bring it back to height 0
  // without shifting the controller's object, and must neither count the kill again nor hurt the
  // player.
  w.object("/MaulingBear/MaulingBear").transform().setPosition(deadAt + engine::Vec3(0, 1, 0));
  w.frames(60);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.position("/MaulingBear"), deadAt);
  EXPECT_FLOAT_EQ(w.position("/MaulingBear/MaulingBear").y, 0.0f);
  EXPECT_FLOAT_EQ(level::playState(*w.world).playerhealth, 100.0f);
}

// Runs frames until the bear stands exactly on `spot`; the number of frames run, at most `limit`.
int runUntilOn(PreyWorld& w, const engine::Vec3& spot, int limit) {
  // Counts from 1 and looks only after a step, so any success is positive and callers can test for
  // a result above 0; running out of frames gives -1. The comparison is approximate, which allows
  // for rounding in the last step onto the spot.
  for (int i = 1; i <= limit; ++i) {
    w.frames(1);
    if (engine::approximatelyEqual(w.position("/AmbushBear"), spot)) return i;
  }
  return -1;
}

TEST(AmbushBear, RunsToADrawnAmbushPointWaitsAFrameRunsToPointFiveThenAtThePlayer) {
  PreyWorld w("AmbushBear");
  level::playState(*w.world).firestatus = true;
  const auto& bear = w.component<animals::BearEnemy>("/AmbushBear");
  w.frames(1);
  // A second generator with seed 1, the default seed of PreyWorld, repeats the world's own draws.
  // The upper bound is exclusive, so range(1, 4) gives 1 to 3. Any new draw the bear makes before
  // choosing its ambush point would shift this sequence and break the expectation below.
  engine::Random draws(1);
  for (int i = 0; i < 3; ++i) draws.range(1, 4);  // the circuit's numbers come first
  const int32_t first = draws.range(1, 4);
  EXPECT_EQ(bear.attackpoint, first);
  EXPECT_EQ(bear.point, 1);
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "Run");
  const engine::Vec3 ambush = w.position("/Ambush" + std::to_string(first));
  EXPECT_NEAR(glm::length(w.position("/AmbushBear")), 4.0f * kFrame, 1e-5f);

  // Ten seconds at 4 m/s allow for 40 m of running. An assertion, because the steps after it make
  // sense only from the ambush point.
  ASSERT_GT(runUntilOn(w, ambush, 600), 0);
  EXPECT_FALSE(bear.runattack2);
  const engine::Vec3 arrived = w.position("/AmbushBear");
  w.frames(1);  // arrival is seen: the bear stays and the second point is due
  EXPECT_TRUE(bear.runattack2);
  EXPECT_EQ(w.position("/AmbushBear"), arrived);
  // The due point is taken up and run towards in one frame: point 5 is fixed, not drawn, and the
  // first 4 m/s step is already made.
  w.frames(1);
  EXPECT_EQ(bear.attackpoint, 5);
  EXPECT_EQ(bear.point, 2);
  const engine::Vec3 five = w.position("/Ambush5");
  EXPECT_NEAR(glm::distance(w.position("/AmbushBear"), ambush), 4.0f * kFrame, 1e-5f);
  // The length of the step alone would also fit a step the wrong way, so the bear must have come
  // closer to point 5 as well.
  EXPECT_LT(glm::distance(w.position("/AmbushBear"), five), glm::distance(ambush, five));

  ASSERT_GT(runUntilOn(w, five, 600), 0);
  EXPECT_FALSE(bear.playertarget);
  w.frames(1);  // arrival at point 5 sends it at the player in the same frame
  EXPECT_TRUE(bear.playertarget);
  // The run at the player is faster than the ambush legs, 0.1 m a frame, and starts from point 5
  // without a frame of waiting.
  EXPECT_NEAR(glm::distance(w.position("/AmbushBear"), five), 6.0f * kFrame, 1e-5f);
  EXPECT_LT(w.position("/AmbushBear").z, five.z);
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "Run");

  w.seconds(4.0f);  // 17 m at 6 m/s, then within 3 m
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "2LegsBiteAttack");
  // The bear stops on the first step that brings it within reach, so it may overshoot by up to one
  // step of 0.1 m. The centre and tolerance together accept z from -37.1 to -37.0.
  EXPECT_NEAR(w.position("/AmbushBear").z, -37.0f - 3.0f * kFrame, 3.0f * kFrame);
}

TEST(AmbushBear, KeepsItsAmbushProgressWhileThePlayerIsOutOfRange) {
  PreyWorld w("AmbushBear");
  level::playState(*w.world).firestatus = true;
  const auto& bear = w.component<animals::BearEnemy>("/AmbushBear");
  w.frames(1);
  // Taken from the bear instead of a replayed draw, since any of the three points will do here.
  const int32_t first = bear.attackpoint;
  ASSERT_GT(runUntilOn(w, w.position("/Ambush" + std::to_string(first)), 600), 0);
  w.frames(1);
  ASSERT_TRUE(bear.runattack2);

  // Sends the player away after the first arrival but before point 5 is taken up, the moment at
  // which lost progress would show: the bear would have to draw a first point again.
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -200.0f});
  w.frames(60);
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "walk");
  EXPECT_EQ(bear.point, 1);
  EXPECT_EQ(bear.attackpoint, first);
  EXPECT_TRUE(bear.runattack2);

  w.object("/Player").transform().setPosition({0.0f, 0.0f, -40.0f});
  // One frame in range is enough to resume: the kept runattack2 leads straight to point 5, with no
  // new first leg.
  w.frames(1);
  EXPECT_EQ(bear.attackpoint, 5);
  EXPECT_EQ(bear.point, 2);
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "Run");
}

// An ambush bear whose ambush points all lie where it stands bites the player 2 m away in its
// second frame: the game ends 2 s of game time later unless the bear is killed before.
struct BiteCase {
  const char* name;  // of the test case
  // Counted from the start of the world, with the bite in frame 2: 2 + 90 is a kill 1.5 s after
  // it. Empty means the bear is left alive.
  std::optional<int> killFrame;
  bool gameEnds;
};

void PrintTo(const BiteCase& c, std::ostream* os) {
  *os << c.name;
}

class AmbushBite : public testing::TestWithParam<BiteCase> {};
// The game is due to end in frame 122. A kill in frame 92 comes in time to prevent it; one in
// frame 152 comes too late and must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Kills, AmbushBite,
    testing::Values(BiteCase{"NotKilled", std::nullopt, true},
                    BiteCase{"KilledOneAndAHalfSecondsAfterTheBite", 2 + 90, false},
                    BiteCase{"KilledTwoAndAHalfSecondsAfterTheBite", 2 + 150, true}),
    [](const testing::TestParamInfo<BiteCase>& info) { return std::string(info.param.name); });

TEST_P(AmbushBite, EndsTheGameTwoSecondsAfterTheFirstBiteUnlessKilledFirst) {
  const BiteCase& c = GetParam();
  PreyWorld w("AmbushBear");
  level::playState(*w.world).firestatus = true;
  // With the points at the origin, both arrivals are immediate and the bite falls in a known
  // frame. Point 4 is absent because the first point is drawn from 1 to 3 and the second is always
  // 5.
  for (const char* point : {"/Ambush1", "/Ambush2", "/Ambush3", "/Ambush5"}) {
    w.object(point).transform().setPosition(engine::Vec3(0.0f));
  }
  w.object("/Player").transform().setPosition({0.0f, 0.0f, -2.0f});
  const auto& bear = w.component<animals::BearEnemy>("/AmbushBear");
  w.frames(2);
  ASSERT_TRUE(bear.playertarget);
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "2LegsBiteAttack");

  for (int frame = 3; frame <= 300; ++frame) {
    // Writes the name of the last body hit directly, without a strike, just before the frame that
    // is to see it.
    if (c.killFrame && frame == *c.killFrame)
      shooter::BodyHitMarker::lastBodyHitName(*w.world) = "AmbushBear";
    w.frames(1);
    // Two seconds are 120 frames, so with the bite in frame 2 the end belongs to frame 122.
    // Checking 121 as well catches an end that comes one frame early.
    if (frame == 121) {
      EXPECT_FALSE(level::playState(*w.world).gameover);
      EXPECT_FALSE(level::playState(*w.world).missionfailed);
    }
    if (frame == 122) {
      EXPECT_EQ(level::playState(*w.world).gameover, c.gameEnds);
      EXPECT_EQ(level::playState(*w.world).missionfailed, c.gameEnds);
      // The end of the game stops game time, which is why the later kill finds a bear that no
      // longer reacts.
      EXPECT_FLOAT_EQ(w.world->timeScale(), c.gameEnds ? 0.0f : 1.0f);
    }
  }
  EXPECT_EQ(level::playState(*w.world).gameover, c.gameEnds);
  EXPECT_EQ(level::playState(*w.world).missionfailed, c.gameEnds);
  EXPECT_FALSE(level::playState(*w.world).missionsuccess);
  // True only for the kill in time. In the late row a hit is reported too, but the bear does not
  // die.
  EXPECT_EQ(bear.death, c.killFrame && !c.gameEnds);
}

// Unlike the mauling bear, this one leaves killedanimals at 0, plays no sound and uses a different
// death clip. Both end up tagged "deadbody" with the model's collider switched off.
TEST(AmbushBear, DiesSilentlyAndUncounted) {
  PreyWorld w("AmbushBear");
  level::playState(*w.world).firestatus = true;
  w.frames(10);
  w.strike("/AmbushBear/AmbushBear");
  w.frames(1);
  const auto& bear = w.component<animals::BearEnemy>("/AmbushBear");
  EXPECT_TRUE(bear.death);
  EXPECT_FALSE(bear.animstatus);
  EXPECT_EQ(w.object("/AmbushBear").tag(), "deadbody");
  EXPECT_EQ(w.clip("/AmbushBear/AmbushBear"), "die");
  EXPECT_FALSE(w.component<physics::Collider>("/AmbushBear/AmbushBear").enabled());
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
  EXPECT_TRUE(w.sounds().empty());
  const engine::Vec3 deadAt = w.position("/AmbushBear");
  // A further second shows that the dead bear neither resumes its ambush run nor slides.
  w.frames(60);
  EXPECT_EQ(w.position("/AmbushBear"), deadAt);
}

}  // namespace
}  // namespace prey_tests
