// The standard death of the kinds that die by the last body-hit name: once, with the kind's
// clip and sound, collider off and tag "deadbody"; a dead animal only snaps to the ground. Two
// animals with one hit name die from one hit; a head hit kills none of them.
#include "animals/patrol/patrol_animal.h"
#include "level/dragon_counter.h"
#include "level/player/fps_input_controller.h"
#include "platform/physics/components/collider.h"
#include "tests/predators/predator_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace predators_test {
namespace {

using level::DragonCounter;

struct DeathCase {
  const char* animal;  // lane of "Patrol"
  const char* clip;
};

// Names the case in test output.
void PrintTo(const DeathCase& c, std::ostream* out) {
  *out << c.animal;
}

const DeathCase kDeaths[] = {
    {"Lion", "death"},       {"Wolf", "death"}, {"SnowBear", "4LegsDeath"},
    {"WolfWalker", "death"}, {"Boar", "death"}, {"Rabbit", "death"},
};

class StandardDeath : public testing::TestWithParam<DeathCase> {};

TEST_P(StandardDeath, ABodyHitKillsAtOnceAndCountsOnceHoweverLongTheNameStays) {
  const std::string animal = std::string("/") + GetParam().animal;
  PredatorWorld w("Patrol");
  w.store.setInt("FX", 1);
  w.frames(20);
  // The shot that struck was fired: the attackers turn alert in the frame they die.
  level::playState(*w.world).firestatus = true;
  w.strike(animal);
  w.frames(1);

  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.clip(animal), GetParam().clip);
  EXPECT_EQ(w.object(animal).tag(), "deadbody");
  EXPECT_FALSE(w.component<physics::Collider>(animal).enabled());
  EXPECT_TRUE(w.component<animals::PatrolAnimal>(animal).death);
  EXPECT_FALSE(w.component<animals::PatrolAnimal>(animal).animstate);

  const engine::Vec3 fallen = w.position(animal);
  w.seconds(4.0f);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.clip(animal), GetParam().clip);
  EXPECT_EQ(w.position(animal), fallen);
  const std::vector<std::string>& played = w.audio().playedClips();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/death.wav"), 1);
  EXPECT_EQ(w.object("/WalkingStag").tag(), "Untagged") << "the other lanes live on";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StandardDeath, testing::ValuesIn(kDeaths),
                         [](const testing::TestParamInfo<DeathCase>& info) {
                           return std::string(info.param.animal);
                         });

TEST(Death, TwoAnimalsWithOneHitNameBothDieFromOneBodyHit) {
  PredatorWorld w("Twins");
  w.frames(10);
  w.strike("/PackA/Twin");
  w.frames(1);
  EXPECT_TRUE(w.component<animals::PatrolAnimal>("/PackA/Twin").death);
  EXPECT_TRUE(w.component<animals::PatrolAnimal>("/PackB/Twin").death);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 2);
  EXPECT_FALSE(w.component<animals::PatrolAnimal>("/Rabbit").death);
  EXPECT_TRUE(w.audio().playedClips().empty()) << "sound effects are off";
}

TEST(Death, AHeadHitKillsNoneOfTheAnimalsThatWatchTheBodyHitName) {
  PredatorWorld w("Twins");
  w.frames(10);
  w.strike("/Rabbit/Rabbit");
  w.seconds(1.0f);
  EXPECT_FALSE(w.component<animals::PatrolAnimal>("/Rabbit").death);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
  EXPECT_EQ(w.clip("/Rabbit"), "run");
}

}  // namespace
}  // namespace predators_test
