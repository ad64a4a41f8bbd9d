// The lions and bears of the real level scenes go for the hunter: after a shot into the sky each
// comes on, plays its attack and drains the player's health until the mission fails. The snow
// and mauling bears take alarm only within 50 m, so the hunter first walks up to 30 m of them;
// the ambush bear, from where the player starts, ends the game 2 s after its first bite and the
// failure panel reports it.
#include "level/gui_controller.h"
#include "platform/animation/components/animation.h"
#include "platform/physics/components/physics_components.h"
#include "tests/animals_in_levels/level_animals.h"

#include <gtest/gtest.h>
#include <optional>

namespace animals_in_levels_tests {
namespace {

using engine::Vec3;

struct AttackCase {
  const char* scene;
  const char* flag;
  const char* attacker;
  const char* attackClip;
  std::optional<float> walkUpTo;  // metres: the hunter first stands this far in front of it
};

void PrintTo(const AttackCase& c, std::ostream* os) {
  *os << c.scene << " " << c.attacker;
}

std::string clipOf(LevelWorld& w, const std::string& path) {
  return std::string(w.object(path).getComponent<anim::Animation>()->currentClip());
}

// Puts the hunter on the ground `metres` in front of the animal, facing it.
void walkUpTo(LevelWorld& w, const std::string& animal, float metres) {
  const Vec3 at = w.object(animal).transform().position();
  const physics::Terrain* terrain = physics::Terrain::active(*w.world);
  const Vec3 stand{at.x, terrain->heightAt(at.x, at.z - metres), at.z - metres};
  w.object("/Player").transform().setPosition(stand);
}

// A shot that strikes nothing: the first shot of the level, which sets every predator off.
void shootIntoTheSky(LevelWorld& w) {
  aimAt(w, eyeOf(w) + Vec3(0.0f, 60.0f, 100.0f));
  w.world->sendMessage(w.object("/Player"), "ShootBtn");
}

void startLongMission(LevelWorld& w, const AttackCase& c) {
  level::playState(*w.world).totalanimals = 10;
  level::playState(*w.world).time_Limit = 300;
  w.store.setInt("PlayerGuns", 1);
  w.store.setInt("Gun", 1);
  w.load(c.scene, {c.flag});
  w.startMission();
}

class PredatorInLevel : public testing::TestWithParam<AttackCase> {};

TEST_P(PredatorInLevel, ComesOnAfterTheFirstShotAttacksAndKillsThePlayer) {
  const AttackCase& c = GetParam();
  const std::string attacker = std::string("/") + c.attacker;
  LevelWorld w;
  startLongMission(w, c);
  if (c.walkUpTo) walkUpTo(w, attacker, *c.walkUpTo);
  const float before = glm::length(w.object(attacker).transform().position() -
                                   w.object("/Player").transform().position());
  shootIntoTheSky(w);

  const level::PlayState& play = level::playState(*w.world);
  bool attacked = false;
  float nearest = before;
  for (int frame = 0; frame < 60 * 60 && !play.missionfailed; ++frame) {
    w.frames(1);
    nearest = std::min(nearest, glm::length(w.object(attacker).transform().position() -
                                            w.object("/Player").transform().position()));
    attacked = attacked || (clipOf(w, attacker) == c.attackClip && play.playerhealth < 100.0f);
  }
  EXPECT_LT(nearest, 5.0f) << c.attacker << " came no nearer than " << nearest << " m from "
                           << before << " m";
  EXPECT_TRUE(attacked) << c.attacker << " never played " << c.attackClip;
  EXPECT_LE(play.playerhealth, 0.0f);
  EXPECT_TRUE(play.missionfailed);
  EXPECT_FALSE(play.missionsuccess);
}

INSTANTIATE_TEST_SUITE_P(
    LionsAndBears, PredatorInLevel,
    testing::Values(
        AttackCase{"Level8", "Lionlevel1", "Lion1", "clawsAttackCombo", std::nullopt},
        AttackCase{"Level1", "Lion_NightLevel1", "lion2", "clawsAttackCombo", std::nullopt},
        AttackCase{"Level9", "Lion_Snow_Level1", "Lion1", "clawsAttackCombo", std::nullopt},
        AttackCase{"Level9", "Bear_Snow_Level1", "Bear1", "2LegsBiteAttack", 30.0f},
        AttackCase{"Level6", "Bearlevel2", "snowbear1", "2LegsBiteAttack", 30.0f},
        AttackCase{"Level1", "Bear_NightLevel1", "bear2", "2LegsBiteAttack", 30.0f}),
    [](const testing::TestParamInfo<AttackCase>& info) {
      return std::string(info.param.scene) + "_" + info.param.attacker;
    });

// The ambush bear runs its ambush points, bites, and 2 s later the game freezes as a failure:
// the failure panel shows and the mission's earnings are paid.
TEST(AmbushBearInLevel1, EndsTheGameAsAFailureWithItsEarnings) {
  const AttackCase c{"Level1", "BearLevel1", "ambushbear1", "2LegsBiteAttack", std::nullopt};
  LevelWorld w;
  w.store.setInt("Earnings", 500);
  startLongMission(w, c);
  w.object("/bear1").setActive(false);  // the ambush alone
  shootIntoTheSky(w);

  const level::PlayState& play = level::playState(*w.world);
  int biteFrame = -1;
  int frame = 0;
  for (; frame < 60 * 60 && !play.gameover; ++frame) {
    w.frames(1);
    if (biteFrame < 0 && clipOf(w, "/ambushbear1") == c.attackClip) biteFrame = frame;
  }
  ASSERT_GE(biteFrame, 0) << "the ambush bear never bit";
  EXPECT_NEAR(frame - biteFrame, 120, 2) << "the game ends 2 s after the first bite";
  EXPECT_FLOAT_EQ(w.world->timeScale(), 0.0f);
  EXPECT_GT(play.playerhealth, 0.0f) << "the ambush bear takes no health";
  w.frames(2);
  EXPECT_TRUE(play.missionfailed);
  EXPECT_FALSE(play.missionsuccess);
  EXPECT_TRUE(w.object("/Canvas/MissionFail").activeSelf());
  const auto* mission = w.object("/Player").getComponent<level::GUI_Controller>();
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(w.store.getInt("Earnings"), 500 + mission->total);
  EXPECT_EQ(mission->earn, 500 + mission->total);
}

}  // namespace
}  // namespace animals_in_levels_tests
