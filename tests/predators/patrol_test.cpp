// The four-point patrol of every patrolling kind, on the ten lanes of the fixture scene "Patrol":
// the clips on the way and on arrival, the wait at each point to the frame, the reach of 3 m
// (closer than 3 arrives, exactly 3 does neither), the ground snap, and pausing.
#include "animals/patrol/patrol_animal.h"
#include "platform/engine/world.h"
#include "tests/predators/predator_world.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace predators_test {
namespace {

struct PatrolCase {
  const char* animal;  // object path in "Patrol", also the lane's name
  const char* moving;
  std::array<const char*, 5> arrival;  // start point, phases 1 to 4
  std::array<float, 5> waits;          // seconds
  bool startPoint;                     // false: the closed loop, beginning at phase 1
};

// Names the case in test output.
void PrintTo(const PatrolCase& c, std::ostream* out) {
  *out << c.animal;
}

constexpr std::array<const char*, 5> kStagIdles{"idle1", "idle2", "idle1", "idle2", "idle1"};
constexpr std::array<const char*, 5> kWolfIdles{"idleNormal", "howl", "idleNormal", "howl",
                                                "idleNormal"};

const PatrolCase kPatrols[] = {
    {"Lion", "walk", {"idle", "idle", "idle", "idle", "idle"}, {3, 2.8f, 3, 2.8f, 2}, true},
    {"Wolf", "walk", kWolfIdles, {3, 2.8f, 3, 2.8f, 2}, true},
    {"SnowBear",
     "walk",
     {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"},
     {2, 2.5f, 2, 2.5f, 2},
     true},
    {"Stag", "walk", kStagIdles, {3, 2.8f, 3, 2.8f, 2}, true},
    {"SnowStag", "walk", kStagIdles, {4, 3.8f, 4, 3.8f, 3}, true},
    {"WalkingStag", "walk", kStagIdles, {3, 2.8f, 3, 2.8f, 2}, true},
    {"LoopStag", "walk", kStagIdles, {0, 3.8f, 4, 3.8f, 3}, false},
    {"WolfWalker", "walk", kWolfIdles, {3, 2.8f, 3, 2.8f, 2}, true},
    {"Boar", "walk", kStagIdles, {3, 2.8f, 3, 2.8f, 2}, true},
    {"Rabbit", "run", kStagIdles, {2, 2, 2, 2.8f, 2}, true},
};

std::string describe(const std::vector<ClipRun>& runs) {
  std::ostringstream out;
  for (const ClipRun& r : runs) out << r.clip << " x" << r.frames << ", ";
  return out.str();
}

std::string path(const PatrolCase& c) {
  return std::string("/") + c.animal;
}

// The lane's patrol point `name` ("Start", "P2", ...), in world space.
engine::Vec3 point(const PredatorWorld& w, const PatrolCase& c, const char* name) {
  return w.position(path(c) + "Points/" + name);
}

TEST(Patrol, EveryKindWalksItsPointsWithItsClipsAndWaitsToTheFrame) {
  PredatorWorld w("Patrol");
  std::vector<std::string> paths;
  for (const PatrolCase& c : kPatrols) paths.push_back(path(c));
  ClipTrace trace(w, paths);

  trace.frames(1);
  for (const PatrolCase& c : kPatrols) {
    EXPECT_EQ(w.position(path(c)).y, 1.0f) << c.animal << " stands on the ground";
  }
  trace.frames(framesOf(52.0f));

  for (const PatrolCase& c : kPatrols) {
    SCOPED_TRACE(c.animal);
    // Moving and arriving alternate: start point (if any), phases 1 to 4, and phase 1 again.
    std::vector<int> phases;
    if (c.startPoint) phases.push_back(0);
    for (int p : {1, 2, 3, 4, 1}) phases.push_back(p);
    const std::vector<ClipRun>& runs = trace.runs(path(c));
    ASSERT_GE(runs.size(), 2 * phases.size()) << describe(runs);
    for (size_t i = 0; i < phases.size(); ++i) {
      const ClipRun& moving = runs[2 * i];
      const ClipRun& arrived = runs[2 * i + 1];
      const size_t p = static_cast<size_t>(phases[i]);
      EXPECT_EQ(moving.clip, c.moving) << "leg " << i << ": " << describe(runs);
      EXPECT_EQ(arrived.clip, c.arrival[p]) << "point " << i << ": " << describe(runs);
      // The frame of arrival and one wait more: the next phase is set after that frame's update.
      EXPECT_EQ(arrived.frames, framesOf(c.waits[p]) + 1)
          << "point " << i << ": " << describe(runs);
    }
  }
}

class PatrolReach : public testing::TestWithParam<PatrolCase> {
 protected:
  // Puts the animal `metres` short of its phase-1 goal, on the way there.
  void standShortOfPhaseOneGoal(float metres) {
    const PatrolCase& c = GetParam();
    w.frames(1);
    auto& animal = w.component<animals::PatrolAnimal>(path(c));
    animal.starttar = false;
    animal.number = 1.0f;
    w.place(path(c), point(w, c, "P2") - engine::Vec3(0, 0, metres));
  }
  PredatorWorld w{"Patrol"};
};

TEST_P(PatrolReach, ExactlyThreeAwayNeitherWalksNorArrives) {
  const PatrolCase& c = GetParam();
  standShortOfPhaseOneGoal(3.0f);
  const engine::Vec3 before = w.position(path(c));
  // Longer than any wait: an arrival would have moved the phase on.
  w.seconds(5.0f);
  EXPECT_EQ(w.position(path(c)), before);
  EXPECT_EQ(w.clip(path(c)), c.moving);
  EXPECT_EQ(w.component<animals::PatrolAnimal>(path(c)).number, 1.0f);
}

TEST_P(PatrolReach, JustInsideReachWaitsThenHeadsForTheNextPoint) {
  const PatrolCase& c = GetParam();
  standShortOfPhaseOneGoal(2.9f);
  const engine::Vec3 arrived = w.position(path(c));
  ClipTrace trace(w, {path(c)});
  trace.frames(framesOf(c.waits[1]) + 30);
  const std::vector<ClipRun>& runs = trace.runs(path(c));
  ASSERT_EQ(runs.size(), 2u) << describe(runs);
  EXPECT_EQ(runs[0].clip, c.arrival[1]);
  EXPECT_EQ(runs[0].frames, framesOf(c.waits[1]) + 1);
  EXPECT_EQ(runs[1].clip, c.moving);
  EXPECT_EQ(w.component<animals::PatrolAnimal>(path(c)).number, 2.0f);
  EXPECT_NE(w.position(path(c)), arrived);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PatrolReach, testing::ValuesIn(kPatrols),
                         [](const testing::TestParamInfo<PatrolCase>& info) {
                           return std::string(info.param.animal);
                         });

TEST(Patrol, PausingStopsWalkingAndDelaysEveryPendingWait) {
  PredatorWorld w("Patrol");
  w.frames(10);
  const engine::Vec3 walking = w.position("/Lion");
  w.world->setTimeScale(0.0f);
  w.frames(30);
  EXPECT_EQ(w.position("/Lion"), walking);
  w.world->setTimeScale(1.0f);

  // Arrived at its phase-1 goal: 2.8 s of idling, 100 frames of pause in the middle.
  auto& lion = w.component<animals::PatrolAnimal>("/Lion");
  lion.starttar = false;
  lion.number = 1.0f;
  w.place("/Lion", w.position("/LionPoints/P2") - engine::Vec3(0, 0, 2.9f));
  w.frames(60);
  w.world->setTimeScale(0.0f);
  w.frames(100);
  w.world->setTimeScale(1.0f);
  w.frames(framesOf(2.8f) - 60);
  EXPECT_EQ(lion.number, 1.0f) << "the wait stood still during the pause";
  w.frames(1);
  EXPECT_EQ(lion.number, 2.0f);
}

}  // namespace
}  // namespace predators_test
