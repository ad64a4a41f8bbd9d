// The wandering birds: the level waypoint circuit, and the fall whose kill counts only at the
// landing.
#include "animals/flight/wandering_bird.h"
#include "level/dragon_counter.h"
#include "platform/physics/components/physics_components.h"
#include "tests/prey/prey_world.h"

#include <gtest/gtest.h>
#include <ostream>

namespace prey_tests {
namespace {

using level::DragonCounter;

// Each TEST_P of this suite runs once per listed Species, so the duck and the eagle go through the
// same steps and differ only in object name, flying clip and landing clip.
class WanderingSpecies : public testing::TestWithParam<Species> {};
INSTANTIATE_TEST_SUITE_P(Each, WanderingSpecies,
                         testing::Values(Species{"WildDuck", "fly", "FallingToHitTheFloor"},
                                         Species{"WildEagle", "flyNormal", "hitTheGround"}));

TEST_P(WanderingSpecies, FliesTheCircuitLevelAtTheHeightItStartedAt) {
  const Species& s = GetParam();
  PreyWorld w("WanderingBirds", seedDrawing(1, 2, 3));
  w.keepOnly({s.bird});
  const std::string path = std::string("/") + s.bird;
  const float height = w.position(path).y;
  const auto& bird = w.component<animals::WanderingBird>(path);
  w.frames(1);
  // A frame lasts 1/60 s, so after one frame a 0.1 s cross-fade has come (1/60) / 0.1 = 1/6 of the
  // way.
  EXPECT_NEAR(w.clipWeight(path, s.flying), 1.0f / 6.0f, 1e-4f);  // cross-faded in over 0.1 s

  std::vector<std::string> goals{bird.player->name()};
  engine::Vec3 before = w.position(path);
  // The first goal is already in the list, so four changes of goal end the loop. The cap of 3600
  // frames, a minute of play, turns a bird that never arrives into a failed comparison of goals
  // instead of an endless loop.
  for (int frame = 0; frame < 60 * 60 && goals.size() < 5; ++frame) {
    // The goal's position is read before the frame because the goal may change during it. When it
    // does, `before` and `goalBefore` show that the bird had already reached the old goal, not
    // turned away early.
    const engine::Vec3 goalBefore = bird.targetPosition;
    w.frames(1);
    ASSERT_FLOAT_EQ(w.position(path).y, height);
    if (bird.player->name() != goals.back()) {
      EXPECT_TRUE(engine::approximatelyEqual(before, goalBefore));
      goals.push_back(bird.player->name());
    }
    before = w.position(path);
  }
  EXPECT_EQ(goals, (std::vector<std::string>{"Waypoint3", "Waypoint1", "Waypoint2", "Waypoint3",
                                             "Waypoint1"}));
  EXPECT_EQ(w.clip(path), s.flying);
}

TEST(WanderingBirds, WithAllThreeDrawsEqualTheBirdStaysAtThatWaypoint) {
  PreyWorld w("WanderingBirds", seedDrawing(2, 2, 2));
  w.keepOnly({"WildDuck"});
  w.seconds(20.0f);
  EXPECT_EQ(w.position("/WildDuck"), engine::Vec3(10.0f, 10.0f, 10.0f));
  // A second look one second later tells a bird that stays from one that was just passing through
  // the point.
  w.frames(60);
  EXPECT_EQ(w.position("/WildDuck"), engine::Vec3(10.0f, 10.0f, 10.0f));
}

TEST_P(WanderingSpecies, FallsWhenHitAndCountsTheKillOnlyWhenItLands) {
  const Species& s = GetParam();
  PreyWorld w("WanderingBirds");
  w.keepOnly({s.bird});
  const std::string path = std::string("/") + s.bird;
  const auto& bird = w.component<animals::WanderingBird>(path);
  w.frames(30);
  w.strike(path);
  w.frames(1);
  EXPECT_TRUE(bird.death);
  // The hit alone marks the bird dead and retags it, but the kill must still be missing from the
  // count here.
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
  EXPECT_EQ(w.object(path).tag(), "deadbody");
  EXPECT_TRUE(w.component<physics::Collider>(path).enabled());
  EXPECT_TRUE(w.sounds().empty());
  const auto* body = w.object(path).getComponent<physics::Rigidbody>();
  // The pointer is used below and read again after the landing, so a missing body has to stop the
  // test here.
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass, 5000.0f);
  EXPECT_TRUE(bird.falltogroundplayed);
  EXPECT_EQ(w.clip(path), "falling");

  int frames = 0;
  // The count is checked before each step, so it must still be 0 going into the frame that lands
  // the bird. The cap of 300 frames is 5 s of falling.
  while (!bird.grounded && frames < 300) {
    EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
    w.frames(1);
    ++frames;
  }
  ASSERT_TRUE(bird.grounded);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_FALSE(bird.counter);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(w.clip(path), s.landing);
  // `grounded` and the landing clip come in the landing frame itself, while `fallen` follows one
  // frame later.
  EXPECT_FALSE(bird.fallen);
  w.frames(1);
  EXPECT_TRUE(bird.fallen);
  w.frames(60);
  // Another second on the ground must not count the same bird twice.
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_TRUE(w.logLines("no clip").empty());
}

// With no measurement yet the height above ground is 0, which counts as on the ground.
TEST(WanderingBirds, OverNothingTheBirdCountsAsGroundedAtOnce) {
  PreyWorld w("WanderingBirds");
  w.keepOnly({"FarDuck"});
  w.frames(10);
  w.strike("/FarDuck");
  w.frames(1);
  const auto& duck = w.component<animals::WanderingBird>("/FarDuck");
  EXPECT_TRUE(duck.grounded);
  // A bird that is grounded at once skips the fall, so it gets no body, and the kill is counted in
  // this same frame.
  EXPECT_EQ(w.object("/FarDuck").getComponent<physics::Rigidbody>(), nullptr);
  EXPECT_EQ(w.clip("/FarDuck"), "FallingToHitTheFloor");
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
}

}  // namespace
}  // namespace prey_tests
