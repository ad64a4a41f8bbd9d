// The attack and flight legs at exactly their reach, where the kinds differ: the charge runs on
// at exactly 3, the stag's first run legs and the snow bear's chase do not, the stag's last run
// leg does.
#include "animals/patrol/bear_controller_snow.h"
#include "animals/patrol/lion_controller.h"
#include "animals/patrol/stag.h"
#include "animals/patrol/wolf_controller.h"
#include "level/play_state.h"
#include "level/player_health.h"
#include "tests/predators/predator_world.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace predators_test {
namespace {

struct ReachCase {
  const char* name;
  const char* scene;
  const char* animal;
  const char* goal;
  void (*prepare)(PredatorWorld&, const std::string& animal);
  bool moves;
  const char* clip;  // after the frame; null: the clip of the frame before
  float drain;       // health lost in the frame
};

// Names the case in test output.
void PrintTo(const ReachCase& c, std::ostream* out) {
  *out << c.name;
}

void chargeStage(PredatorWorld& w, const std::string& animal, float stage) {
  auto& c = w.component<animals::ChargingPredator>(animal);
  c.bulletfire = true;
  c.attackmode = true;
  c.attacknumber = stage;
}

void fleeStage(PredatorWorld& w, const std::string& animal, float stage) {
  auto& s = w.component<animals::Stag>(animal);
  s.bulletfire = true;
  s.runmode = true;
  s.runnumber = stage;
}

const ReachCase kReaches[] = {
    {"LionFirstAttackPoint", "Charge", "/Lion", "/LionAttack1",
     [](PredatorWorld& w, const std::string& a) { chargeStage(w, a, 1); }, true, "run", 0.0f},
    // Still running, and already within its attackdistance of 5.
    {"LionAtThePlayer", "Charge", "/Lion", "/Player",
     [](PredatorWorld& w, const std::string& a) { chargeStage(w, a, 3); }, true, "clawsAttackCombo",
     1.0f},
    {"WolfFirstAttackPoint", "Charge", "/Wolf", "/WolfAttack1",
     [](PredatorWorld& w, const std::string& a) { chargeStage(w, a, 1); }, true, "run", 0.0f},
    {"SnowBearAtThePlayer", "Charge", "/NearBear", "/Player",
     [](PredatorWorld& w, const std::string& a) {
       auto& bear = w.component<animals::Bear_Controller_Snow>(a);
       bear.bulletfire = true;
       bear.runmode = true;
     },
     false, nullptr, 0.0f},
    {"StagFirstRunPoint", "Stags", "/RunStag", "/Run1",
     [](PredatorWorld& w, const std::string& a) { fleeStage(w, a, 1); }, false, nullptr, 0.0f},
    {"StagLastRunPoint", "Stags", "/RunStag", "/Run3",
     [](PredatorWorld& w, const std::string& a) { fleeStage(w, a, 3); }, true, "run", 0.0f},
};

class ExactReach : public testing::TestWithParam<ReachCase> {};

TEST_P(ExactReach, ThreeAwayMovesOnlyWhereTheKindSaysSo) {
  const ReachCase& c = GetParam();
  PredatorWorld w(c.scene);
  // Only the animal under test stays: every attacker bites the one player.
  for (const char* other : {"/Lion", "/Wolf", "/NearBear", "/FarBear"}) {
    if (engine::GameObject* o = w.world->find(other); o && other != std::string(c.animal)) {
      o->setActive(false);
    }
  }
  w.frames(1);
  c.prepare(w, c.animal);
  const engine::Vec3 spot = w.position(c.goal) - engine::Vec3(0, 0, 3);
  w.place(c.animal, spot);
  const std::string before = w.clip(c.animal);
  w.frames(1);
  EXPECT_EQ(w.position(c.animal) != spot, c.moves);
  EXPECT_EQ(w.clip(c.animal), c.clip ? c.clip : before);
  EXPECT_FLOAT_EQ(level::playState(*w.world).playerhealth, 100.0f - c.drain);
}

INSTANTIATE_TEST_SUITE_P(Legs, ExactReach, testing::ValuesIn(kReaches),
                         [](const testing::TestParamInfo<ReachCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace predators_test
