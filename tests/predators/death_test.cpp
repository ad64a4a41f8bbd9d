// The standard death of the kinds that die by the last body-hit name: once, with the kind's
// clip and sound, collider off and tag "deadbody"; a dead animal only snaps to the ground, and
// one shot on a hillside lies along it. Two animals with one hit name die from one hit; a head
// hit kills none of them.
#include "animals/patrol/patrol_animal.h"
#include "level/dragon_counter.h"
#include "level/player/fps_input_controller.h"
#include "platform/physics/components/collider.h"
#include "tests/predators/predator_world.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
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

// Degrees between two directions.
float degreesBetween(glm::vec3 a, glm::vec3 b) {
  const float c = glm::dot(glm::normalize(a), glm::normalize(b));
  return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

TEST(Death, AnAnimalShotOnAHillsideLiesAlongTheSlopeFacingTheWayItWent) {
  PredatorWorld w("Slope");
  w.frames(30);
  const engine::Transform& wolf = w.object("/Wolf").transform();
  const glm::vec3 heading = wolf.rotation() * glm::vec3(0, 0, 1);
  ASSERT_LT(degreesBetween(wolf.rotation() * engine::kUp, engine::kUp), 0.5f) << "walks upright";
  // The shot that struck was fired: the wolf stops its patrol as it dies.
  level::playState(*w.world).firestatus = true;
  w.strike("/Wolf");
  w.frames(1);
  ASSERT_TRUE(w.component<animals::PatrolAnimal>("/Wolf").death);
  w.seconds(2.0f);
  // The hill climbs 36.4 m per 100 m towards +X.
  const glm::vec3 slope = glm::normalize(glm::vec3(-0.364f, 1.0f, 0.0f));
  EXPECT_LT(degreesBetween(wolf.rotation() * engine::kUp, slope), 1.0f);
  const glm::vec3 now = wolf.rotation() * glm::vec3(0, 0, 1);
  EXPECT_LT(degreesBetween({now.x, 0, now.z}, {heading.x, 0, heading.z}), 3.0f);
}

}  // namespace
}  // namespace predators_test
