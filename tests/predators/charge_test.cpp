// The attacking kinds of the fixture scene "Charge": the alert after the first shot and its wait,
// the charge stage by stage along the attack points, the bite's reach and its drain of the
// player's health per frame, the snow bear's hearing, a kill during the charge, and game over.
#include "animals/patrol/bear_controller_snow.h"
#include "animals/patrol/lion_controller.h"
#include "animals/patrol/wolf_controller.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/physics/components/collider.h"
#include "tests/predators/predator_world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace predators_test {
namespace {

using level::PlayerHealth;

// One frame of an attacker, after the frame.
struct Sample {
  std::string clip;
  float stage = 0.0f;  // attacknumber; 0 for the bear
  bool alerted = false;
  bool attacking = false;  // attackmode, or the bear's runmode
  float health = 0.0f;
  engine::Vec3 position{0.0f};
  engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

template <class C>
std::vector<Sample> record(PredatorWorld& w, const std::string& path, int frames) {
  std::vector<Sample> samples;
  C& animal = w.component<C>(path);
  for (int i = 0; i < frames; ++i) {
    w.frames(1);
    Sample s;
    s.clip = w.clip(path);
    if constexpr (requires { animal.attacknumber; }) {
      s.stage = animal.attacknumber;
      s.attacking = animal.attackmode;
    } else {
      s.attacking = animal.runmode;
    }
    s.alerted = animal.bulletfire;
    s.health = level::playState(*w.world).playerhealth;
    s.position = w.position(path);
    s.rotation = w.object(path).transform().rotation();
    samples.push_back(s);
  }
  return samples;
}

// The first frame at or after `from` whose sample passes `test`; -1 when none does.
template <class Test>
int firstFrame(const std::vector<Sample>& samples, Test test, int from = 0) {
  for (size_t i = static_cast<size_t>(from); i < samples.size(); ++i) {
    if (test(samples[i])) return static_cast<int>(i);
  }
  return -1;
}

float distanceBefore(const std::vector<Sample>& samples, int frame, engine::Vec3 goal) {
  return glm::distance(samples[static_cast<size_t>(frame - 1)].position, goal);
}

// Every attacker bites the one player: a test of one of them sends the others away.
void keepOnly(PredatorWorld& w, const std::string& attacker) {
  for (const char* other : {"/Lion", "/Wolf", "/NearBear", "/FarBear"}) {
    if (attacker != other) w.object(other).setActive(false);
  }
}

// From the shot (frame 0) the animal stands in `clip` for the alert wait and the frame of the
// shot, charging from the frame after.
void expectAlertWait(const std::vector<Sample>& s, const std::string& clip, float seconds) {
  const int waited = framesOf(seconds);
  for (int i = 0; i <= waited; ++i) {
    const Sample& f = s[static_cast<size_t>(i)];
    ASSERT_EQ(f.clip, clip) << "frame " << i;
    ASSERT_TRUE(f.alerted) << "frame " << i;
    ASSERT_EQ(f.attacking, i == waited) << "frame " << i;
    ASSERT_EQ(f.position, s[0].position) << "frame " << i;
  }
  EXPECT_EQ(s[static_cast<size_t>(waited) + 1].clip, "run");
}

// Stage `stage` + 1 began in the first frame in which the goal of `stage` was closer than 3
// before moving.
void expectStageChange(const std::vector<Sample>& s, float stage, engine::Vec3 goal) {
  const int changed = firstFrame(s, [&](const Sample& f) { return f.stage == stage + 1; });
  ASSERT_GT(changed, 1) << "stage " << stage << " never ended";
  EXPECT_LT(distanceBefore(s, changed, goal), 3.0f) << "stage " << stage;
  EXPECT_GE(distanceBefore(s, changed - 1, goal), 3.0f) << "stage " << stage;
}

// The health drops by `drain` in every frame from `first` until it is below 0, then stays.
void expectDrainEveryFrame(const std::vector<Sample>& s, int first, float drain) {
  float expected = 100.0f;
  for (size_t i = static_cast<size_t>(first); i < s.size(); ++i) {
    if (expected >= 0.0f) expected -= drain;
    ASSERT_NEAR(s[i].health, expected, 1e-3f) << "frame " << i;
  }
  EXPECT_LT(s.back().health, 0.0f);
  EXPECT_GT(s.back().health, -drain - 1e-3f);
}

TEST(Charge, TheLionFreezesTwoSecondsChargesStageByStageAndMaulsEveryFrameInReach) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Lion");
  w.frames(30);
  level::playState(*w.world).firestatus = true;
  const std::vector<Sample> s = record<animals::LionController>(w, "/Lion", framesOf(40.0f));

  expectAlertWait(s, "idle", 2.0f);
  expectStageChange(s, 1.0f, w.position("/LionAttack1"));
  expectStageChange(s, 2.0f, w.position("/LionAttack2"));

  const engine::Vec3 player = w.position("/Player");
  const int maul = firstFrame(s, [](const Sample& f) { return f.health < 100.0f; });
  ASSERT_GT(maul, 1);
  EXPECT_EQ(s[static_cast<size_t>(maul)].stage, 3.0f);
  EXPECT_LT(distanceBefore(s, maul, player), 5.0f) << "attackdistance";
  EXPECT_GE(distanceBefore(s, maul - 1, player), 5.0f);
  EXPECT_EQ(s[static_cast<size_t>(maul)].clip, "clawsAttackCombo");
  // Between 5 and 3 away it runs and mauls in the same frame.
  EXPECT_NE(s[static_cast<size_t>(maul)].position, s[static_cast<size_t>(maul) - 1].position);
  expectDrainEveryFrame(s, maul, 1.0f);
  EXPECT_FLOAT_EQ(s.back().health, -1.0f);
  EXPECT_LT(glm::distance(s.back().position, player), 3.0f);
  EXPECT_EQ(s.back().clip, "clawsAttackCombo");
  // It mauls looking straight at the player.
  const engine::Vec3 facing = s.back().rotation * engine::kForward;
  EXPECT_GT(glm::dot(facing, glm::normalize(player - s.back().position)), 0.9999f);
}

TEST(Charge, ALionThatStartsAfterTheFirstShotIsAlertedInItsFirstFrame) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Lion");
  level::playState(*w.world).firestatus = true;
  const std::vector<Sample> s = record<animals::LionController>(w, "/Lion", framesOf(2.5f));
  expectAlertWait(s, "idle", 2.0f);
}

TEST(Charge, ABodyHitDuringTheChargeKillsTheLionAndEndsTheMauling) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Lion");
  level::playState(*w.world).firestatus = true;
  for (int i = 0; i < framesOf(40.0f) && level::playState(*w.world).playerhealth == 100.0f; ++i)
    w.frames(1);
  ASSERT_LT(level::playState(*w.world).playerhealth, 100.0f) << "the lion is mauling";
  const float health = level::playState(*w.world).playerhealth;

  w.strike("/Lion");
  const std::vector<Sample> after = record<animals::LionController>(w, "/Lion", framesOf(2.0f));
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.object("/Lion").tag(), "deadbody");
  EXPECT_FALSE(w.component<physics::Collider>("/Lion").enabled());
  for (const Sample& f : after) {
    EXPECT_EQ(f.health, health);
    EXPECT_EQ(f.clip, "death");
    EXPECT_EQ(f.position, after.front().position);
  }
}

TEST(Charge, GameOverStopsAChargingLionWhereItIs) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Lion");
  level::playState(*w.world).firestatus = true;
  w.seconds(4.0f);
  ASSERT_EQ(w.clip("/Lion"), "run");
  level::playState(*w.world).gameover = true;
  const std::vector<Sample> s = record<animals::LionController>(w, "/Lion", framesOf(3.0f));
  for (const Sample& f : s) {
    EXPECT_EQ(f.position, s.front().position);
    EXPECT_EQ(f.clip, "run");
    EXPECT_EQ(f.health, 100.0f);
  }
}

TEST(Charge, TheWolfLooksAroundThreeSecondsChargesAlongFivePointsAndBitesWithinFour) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Wolf");
  w.frames(30);
  level::playState(*w.world).firestatus = true;
  const std::vector<Sample> s = record<animals::Wolf_Controller>(w, "/Wolf", framesOf(40.0f));

  expectAlertWait(s, "idleLookAround", 3.0f);
  for (int stage = 1; stage <= 5; ++stage) {
    expectStageChange(s, static_cast<float>(stage),
                      w.position("/WolfAttack" + std::to_string(stage)));
  }
  const engine::Vec3 player = w.position("/Player");
  const int bite = firstFrame(s, [](const Sample& f) { return f.health < 100.0f; });
  ASSERT_GT(bite, 1);
  EXPECT_EQ(s[static_cast<size_t>(bite)].stage, 6.0f);
  EXPECT_LT(distanceBefore(s, bite, player), 4.0f);
  EXPECT_GE(distanceBefore(s, bite - 1, player), 4.0f);
  EXPECT_EQ(s[static_cast<size_t>(bite)].clip, "standBite");
  // Within 4 it no longer runs, nor turns to face the player.
  EXPECT_EQ(s.back().position, s[static_cast<size_t>(bite) - 1].position);
  EXPECT_EQ(s.back().rotation, s[static_cast<size_t>(bite)].rotation);
  expectDrainEveryFrame(s, bite, 1.0f);
}

TEST(Charge, AWolfExactlyFourFromThePlayerNeitherRunsNorBites) {
  PredatorWorld w("Charge");
  keepOnly(w, "/Wolf");
  w.frames(1);
  auto& wolf = w.component<animals::Wolf_Controller>("/Wolf");
  level::playState(*w.world).firestatus = true;
  wolf.bulletfire = true;
  wolf.attackmode = true;
  wolf.attacknumber = 6.0f;
  const engine::Vec3 spot = w.position("/Player") - engine::Vec3(0, 0, 4);
  w.place("/Wolf", spot);
  const std::string clip = w.clip("/Wolf");
  w.frames(30);
  EXPECT_EQ(w.position("/Wolf"), spot);
  EXPECT_EQ(level::playState(*w.world).playerhealth, 100.0f);
  EXPECT_EQ(w.clip("/Wolf"), clip);
}

TEST(Charge, ASnowBearWithinFiftyFreezesTwoSecondsThenChasesAndBitesForPointEight) {
  PredatorWorld w("Charge");
  keepOnly(w, "/NearBear");
  w.frames(30);
  level::playState(*w.world).firestatus = true;
  const std::vector<Sample> s =
      record<animals::Bear_Controller_Snow>(w, "/NearBear", framesOf(20.0f));

  expectAlertWait(s, "idle4Legs", 2.0f);
  const engine::Vec3 player = w.position("/Player");
  const int bite = firstFrame(s, [](const Sample& f) { return f.health < 100.0f; });
  ASSERT_GT(bite, 1);
  EXPECT_LT(distanceBefore(s, bite, player), 3.0f);
  EXPECT_GE(distanceBefore(s, bite - 1, player), 3.0f);
  EXPECT_EQ(s[static_cast<size_t>(bite)].clip, "2LegsBiteAttack");
  expectDrainEveryFrame(s, bite, 0.8f);
  // 100 health in a little over 2 s.
  const int below = firstFrame(s, [](const Sample& f) { return f.health < 0.0f; });
  EXPECT_GE(below - bite + 1, 125);
  EXPECT_LE(below - bite + 1, 126);
}

TEST(Charge, ASnowBearFartherThanFiftyKeepsPatrollingUntilThePlayerComesNear) {
  PredatorWorld w("Charge");
  keepOnly(w, "/FarBear");
  level::playState(*w.world).firestatus = true;
  const std::vector<Sample> s =
      record<animals::Bear_Controller_Snow>(w, "/FarBear", framesOf(8.0f));
  for (const Sample& f : s) {
    ASSERT_FALSE(f.alerted);
    ASSERT_TRUE(f.clip == "walk" || f.clip == "idle4Legs") << f.clip;
  }
  EXPECT_NE(s.back().position, s.front().position) << "it walked";
  EXPECT_GT(w.component<animals::Bear_Controller_Snow>("/FarBear").playerdistance, 50.0f);

  w.place("/Player", {-70, 1, 30});
  w.frames(1);
  EXPECT_TRUE(w.component<animals::Bear_Controller_Snow>("/FarBear").bulletfire);
  EXPECT_EQ(w.clip("/FarBear"), "idle4Legs");
}

}  // namespace
}  // namespace predators_test
