// The ground animals: each kind's clip and ground snap, its death from one body hit on its own
// hit name, and the running rabbit's waypoint circuit.
#include "animals/ground/ground_prey.h"

#include "animals/ground/rabbit_controller.h"
#include "level/dragon_counter.h"
#include "platform/engine/random.h"
#include "platform/physics/components/collider.h"
#include "platform/shooter/body_hit_marker.h"
#include "progress/progress_keys.h"
#include "tests/prey/prey_world.h"

#include <gtest/gtest.h>
#include <ostream>

namespace prey_tests {
namespace {

using level::DragonCounter;
using shooter::BodyHitMarker;

// The animal and its model are two objects for the grazing rabbit and the wolf, and one for the
// others. State fields and the tag are read from animal; the clip, its weight, the height and the
// collider are read from model.
struct GroundKind {
  const char* type;       // component class
  const char* animal;     // the controller's object
  const char* model;      // the object the controller animates
  const char* hitName;    // the name whose body hit kills it
  // Chosen to show that the match is on the exact name: a different case for the running rabbit,
  // the controller's object instead of its model for the wolf.
  const char* strayName;  // a name that must not kill it
  // The classes name this field differently, animstatus or animstate, so the tests read it by name
  // and compare its text with "true" and "false".
  const char* aliveField;
  const char* idleClip;  // "" for none
  bool crossFades;       // the idle clip fades in rather than starting at full weight
  // Whether the model is expected at height 0 after a frame; otherwise it has to stay at the 2 m
  // it was placed at.
  bool snaps;
};

void PrintTo(const GroundKind& k, std::ostream* os) {
  *os << k.type;
}

// Each animal is placed 2 m above the flat ground at height 0.
const GroundKind kGroundKinds[] = {
    {"Rabbit_Controller", "/RunningRabbit", "/RunningRabbit", "RunningRabbit", "runningrabbit",
     "animstatus", "run", true, true},
    {"Rabbit_Idle", "/GrazingRabbit", "/GrazingRabbit/GrazingRabbit", "GrazingRabbit",
     "RunningRabbi", "animstatus", "idle1", true, false},
    {"Wolf_Idle", "/StandingWolf", "/StandingWolf/WolfBody", "WolfBody", "StandingWolf",
     "animstate", "", false, true},
    {"BoarController_Idle", "/IdlingBoar", "/IdlingBoar", "IdlingBoar", "Decoy", "animstate",
     "idle1", false, true},
};

class GroundKinds : public testing::TestWithParam<GroundKind> {};
INSTANTIATE_TEST_SUITE_P(Each, GroundKinds, testing::ValuesIn(kGroundKinds));

// Checks after the first frame and again after a full second, so that a clip that stops or a model
// that drifts later on is caught too.
TEST_P(GroundKinds, PlaysItsOwnClipAndSnapsToTheGroundOnlyWhereItShould) {
  const GroundKind& k = GetParam();
  PreyWorld w("GroundPrey");
  w.frames(1);
  EXPECT_EQ(w.clip(k.model), k.idleClip);
  // Looks at the first character, so the empty name of the wolf skips the weight check; no clip
  // exists there to have a weight.
  if (*k.idleClip) {
    // A 0.1 s cross-fade has a sixth of its weight after one frame.
    EXPECT_NEAR(w.clipWeight(k.model, k.idleClip), k.crossFades ? 1.0f / 6.0f : 1.0f, 1e-4f);
  }
  EXPECT_FLOAT_EQ(w.position(k.model).y, k.snaps ? 0.0f : 2.0f);

  w.frames(59);
  EXPECT_EQ(w.clip(k.model), k.idleClip);
  EXPECT_FLOAT_EQ(w.position(k.model).y, k.snaps ? 0.0f : 2.0f);
  EXPECT_TRUE(w.logLines("no clip").empty());
}

// Writes the hit name directly instead of firing a bullet, which keeps the test on how the
// controller reacts to the name.
TEST_P(GroundKinds, DiesOnceFromABodyHitOnItsHitNameAndCountsOneKill) {
  const GroundKind& k = GetParam();
  PreyWorld w("GroundPrey");
  w.frames(1);
  shooter::BodyHitMarker::lastBodyHitName(*w.world) = k.strayName;
  w.frames(5);
  EXPECT_EQ(w.field(k.animal, k.type, k.aliveField), "true");
  // The counter belongs to the whole world, so 0 also shows that the stray name killed none of the
  // other animals in the scene.
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);

  shooter::BodyHitMarker::lastBodyHitName(*w.world) = k.hitName;
  w.frames(1);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.field(k.animal, k.type, k.aliveField), "false");
  EXPECT_EQ(w.field(k.animal, k.type, "death"), "true");
  EXPECT_EQ(w.object(k.animal).tag(), "deadbody");
  EXPECT_EQ(w.clip(k.model), "death");
  EXPECT_FALSE(w.component<physics::Collider>(k.model).enabled());
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sounds/death.wav"});

  // The last body-hit name keeps its value; the death step does not run again.
  const engine::Vec3 deadAt = w.position(k.animal);
  // Two seconds with the matching name still set: a death step that ran again would raise the
  // counter or add a second sound.
  w.frames(120);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.sounds().size(), 1u);
  EXPECT_EQ(w.clip(k.model), "death");
  EXPECT_EQ(w.position(k.animal), deadAt);
}

// Here the hits go through strike on a chosen object, unlike the test above. The head is struck
// first, while the rabbit lives, so that the later death can come only from the body hit.
TEST(GroundPrey, ABulletOnTheBodyMarkerKillsAndOneOnTheHeadMarkerDoesNot) {
  PreyWorld w("GroundPrey");
  w.frames(1);
  w.strike("/RunningRabbit/Head");
  w.frames(10);
  EXPECT_TRUE(w.component<animals::Rabbit_Controller>("/RunningRabbit").animstatus);

  w.strike("/RunningRabbit");
  w.frames(1);
  EXPECT_TRUE(w.component<animals::Rabbit_Controller>("/RunningRabbit").death);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
}

TEST(GroundPrey, DiesSilentlyWhileSoundEffectsAreOff) {
  PreyWorld w("GroundPrey");
  // Set before the first frame, so the setting is in place whether a controller reads it at its
  // start or at the death.
  w.store.setInt(progress::keys::FX, 0);
  w.frames(1);
  w.strike("/IdlingBoar");
  w.frames(1);
  // Proves that the boar did die; without this, an empty sound list could also mean a hit that
  // missed.
  EXPECT_TRUE(w.component<animals::GroundPrey>("/IdlingBoar").death);
  EXPECT_TRUE(w.sounds().empty());
}

// The decoy is the object to watch: if the boar worked on it, the decoy would drop from 2 m to the
// ground, play a clip or lose its collider.
TEST(GroundPrey, TheBoarLivesOnItsOwnObjectWhateverItsModelFieldSaid) {
  PreyWorld w("GroundPrey");
  w.frames(1);
  auto& boar = w.component<animals::GroundPrey>("/IdlingBoar");
  EXPECT_EQ(boar.myTransform.get(), &w.object("/IdlingBoar"));
  w.strike("/IdlingBoar");
  w.frames(30);
  EXPECT_EQ(w.clip("/IdlingBoar"), "death");
  EXPECT_EQ(w.clip("/Decoy"), "");
  EXPECT_FLOAT_EQ(w.position("/Decoy").y, 2.0f);
  EXPECT_TRUE(w.component<physics::Collider>("/Decoy").enabled());
}

class RabbitDraws : public testing::TestWithParam<uint64_t> {};
INSTANTIATE_TEST_SUITE_P(Seeds, RabbitDraws, testing::Values(1u, 7u, 42u, 1234u));

// A second generator with the same seed replays the draws. The order counts: the first rabbit
// takes way1, way2 and way3 before the second takes any, so one more draw in between shifts all
// the numbers after it.
TEST_P(RabbitDraws, WaypointNumbersComeFromTheSeededRandomAndTheWaypointsAreShared) {
  PreyWorld w("GroundPrey", GetParam());
  w.frames(1);
  engine::Random expected(GetParam());
  for (const char* path : {"/RunningRabbit", "/SecondRabbit"}) {
    const auto& rabbit = w.component<animals::Rabbit_Controller>(path);
    EXPECT_EQ(rabbit.way1, expected.range(1, 4)) << path;
    EXPECT_EQ(rabbit.way2, expected.range(1, 4)) << path;
    EXPECT_EQ(rabbit.way3, expected.range(1, 4)) << path;
    // way3 picks the object of the first leg, found by tag; two rabbits that draw the same number
    // therefore share one waypoint.
    EXPECT_EQ(rabbit.player.get(), w.world->findWithTag("target" + std::to_string(rabbit.way3)))
        << path;
  }
}

// What the circuit looks like at the end of a frame. Both parts are needed: with the draws 2, 2, 1
// the legs 1 and 2 lead to the same waypoint and differ only in path.
struct LegState {
  int32_t path;
  std::string waypoint;
  bool operator==(const LegState&) const = default;
};

void PrintTo(const LegState& s, std::ostream* os) {
  *os << "{leg " << s.path << " to " << s.waypoint << "}";
}

// The draws way1 2, way2 2, way3 1: waypoint 1, waypoint 2, waypoint 2 again, waypoint 1, ...
// The second leg's goal is the spot the rabbit stands on: with the waypoint at the rabbit's
// height the leg passes in the frame of arrival, with the waypoint above it one frame later.
struct CircuitCase {
  float waypoint2Height;
  // The changes of state in the order they are seen, compared once per frame. At height 0 leg 2
  // begins and ends within one frame, so it is missing from that list.
  std::vector<LegState> legs;
};

void PrintTo(const CircuitCase& c, std::ostream* os) {
  *os << "waypoint 2 at height " << c.waypoint2Height;
}

class RabbitCircuit : public testing::TestWithParam<CircuitCase> {};
INSTANTIATE_TEST_SUITE_P(
    Waypoint2Heights, RabbitCircuit,
    testing::Values(
        CircuitCase{0.0f, {{0, "Waypoint1"}, {1, "Waypoint2"}, {0, "Waypoint1"}, {1, "Waypoint2"}}},
        CircuitCase{0.5f,
                    {{0, "Waypoint1"},
                     {1, "Waypoint2"},
                     {2, "Waypoint2"},
                     {0, "Waypoint1"},
                     {1, "Waypoint2"},
                     {2, "Waypoint2"}}}));

// Records each new leg and checks, at every change, that the rabbit had reached the old goal.
// seedDrawing supplies a seed whose draws are way1 2, way2 2 and way3 1.
TEST_P(RabbitCircuit, RunsWay3ThenWay1ThenWay2AdvancingOnlyOnExactArrival) {
  const CircuitCase& c = GetParam();
  PreyWorld w("GroundPrey", seedDrawing(2, 2, 1));
  w.keepOnly({"RunningRabbit"});
  w.object("/Waypoint2").transform().setPosition({6.0f, c.waypoint2Height, 6.0f});
  w.object("/RunningRabbit").transform().setPosition(engine::Vec3(0.0f));
  const auto& rabbit = w.component<animals::Rabbit_Controller>("/RunningRabbit");

  std::vector<LegState> legs;
  engine::Vec3 before{0.0f};
  // The limit of 600 frames, ten seconds, keeps a rabbit that never arrives from hanging the test;
  // the comparison of the lists then fails.
  for (int frame = 0; frame < 600 && legs.size() < c.legs.size(); ++frame) {
    // Read before the frame runs, because the frame that changes the leg may already replace the
    // goal.
    const engine::Vec3 goalBefore = rabbit.targetPosition;
    const int32_t pathBefore = rabbit.path;
    w.frames(1);
    const engine::Vec3 now = w.position("/RunningRabbit");
    // At 3 m/s a frame covers at most 0.05 m; the small margin is for rounding. A jump to the
    // waypoint would fail here.
    EXPECT_LE(glm::distance(before, now), 3.0f / 60.0f + 1e-5f) << "frame " << frame;
    const LegState state{rabbit.path, rabbit.player->name()};
    if (legs.empty() || !(legs.back() == state)) {
      // A leg ends only where the last frame left the rabbit exactly on its goal.
      if (!legs.empty()) {
        EXPECT_NE(rabbit.path, pathBefore);
        EXPECT_TRUE(engine::approximatelyEqual(before, goalBefore)) << "frame " << frame;
      }
      legs.push_back(state);
    }
    // Reached only with waypoint 2 at 0.5 m. The goal differs from the rabbit's spot in height
    // alone, so the frame spent on this leg must not move it.
    if (state == LegState{2, "Waypoint2"}) {
      EXPECT_EQ(now, before) << "the passed leg moves";
    }
    before = now;
  }
  EXPECT_EQ(legs, c.legs);
  EXPECT_EQ(w.clip("/RunningRabbit"), "run");
}

// All three legs lead to the same spot, 6 m away. At 3 m/s the run takes two seconds, so after
// five the rabbit has long arrived and must hold its place while the run clip goes on.
TEST(RabbitCircuitEdges, WithAllThreeDrawsEqualTheRabbitRunsInPlaceOnThatWaypoint) {
  PreyWorld w("GroundPrey", seedDrawing(3, 3, 3));
  w.keepOnly({"RunningRabbit"});
  w.seconds(5.0f);
  EXPECT_EQ(w.position("/RunningRabbit"), engine::Vec3(0.0f, 0.0f, 6.0f));
  w.frames(60);
  EXPECT_EQ(w.position("/RunningRabbit"), engine::Vec3(0.0f, 0.0f, 6.0f));
  EXPECT_EQ(w.clip("/RunningRabbit"), "run");
}

// Inactive waypoints are not found by tag. The zero height expected of the rabbit shows that the
// ground snap still works without a goal.
TEST(RabbitCircuitEdges, WithoutItsWaypointsTheRabbitStaysAndItsLogNamesTheTagOnce) {
  PreyWorld w("GroundPrey");
  for (const char* waypoint : {"/Waypoint1", "/Waypoint2", "/Waypoint3"}) {
    w.object(waypoint).setActive(false);
  }
  w.frames(120);
  EXPECT_EQ(w.position("/RunningRabbit"), engine::Vec3(0.0f));
  // The text stops before the number of the tag, which depends on the draw, and begins with the
  // rabbit's path, so lines of the other rabbit are not counted.
  const auto lines = w.logLines("/RunningRabbit: no active object tagged \"target");
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace prey_tests
