// The looping birds: the endless loop of four legs, the reach of 3 m, the kill counted at the
// hit, and the fall under physics with its fall-clip rule and landing.
#include "animals/flight/looping_bird.h"
#include "level/dragon_counter.h"
#include "platform/animation/components/animation.h"
#include "platform/physics/components/physics_components.h"
#include "tests/prey/prey_world.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace prey_tests {
namespace {

using level::DragonCounter;

// Both species go through the same flight and fall; only the names of the flying and landing clips
// differ.
class LoopingSpecies : public testing::TestWithParam<Species> {};
INSTANTIATE_TEST_SUITE_P(Each, LoopingSpecies,
                         testing::Values(Species{"Duck", "fly", "FallingToHitTheFloor"},
                                         Species{"Eagle", "flyNormal", "hitTheGround"}));

TEST_P(LoopingSpecies, FliesTheFourLegsOfItsLoopInOrderWithoutEnd) {
  const Species& s = GetParam();
  PreyWorld w("LoopingBirds");
  w.keepOnly({s.bird});
  const std::string path = std::string("/") + s.bird;
  const auto& bird = w.component<animals::LoopingBird>(path);
  std::vector<float> legs;
  // Allows 150 s of game time, so a bird that gets stuck fails on the list below instead of
  // looping forever. Nine entries are two full loops and the start of a third, which shows that
  // leg 4 leads back to 1.
  for (int frame = 0; frame < 150 * 60 && legs.size() < 9; ++frame) {
    w.frames(1);
    // The number is 0 until the start point is reached, so the first entry waits for a leg to
    // begin. After that only changes are recorded, however many frames a leg takes.
    if (legs.empty() ? bird.number != 0.0f : bird.number != legs.back())
      legs.push_back(bird.number);
  }
  EXPECT_EQ(legs, (std::vector<float>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
  EXPECT_FALSE(bird.starttar);
  EXPECT_EQ(w.clip(path), s.flying);
  EXPECT_TRUE(w.logLines("no clip").empty());
}

TEST(LoopingBirds, TurnsAFractionOfTheWayTowardsItsGoalAndFliesAlongItsNewHeading) {
  PreyWorld w("LoopingBirds");
  w.keepOnly({"Duck"});
  // Facing +Z with the first point straight to its right, 30 m away.
  const engine::Vec3 start = w.position("/LoopStart") - engine::Vec3(30.0f, 0.0f, 0.0f);
  w.object("/Duck").transform().setPosition(start);
  w.frames(1);
  // rotationSpeed 3 × 1/60 s: a twentieth of the 90° turn.
  const float turned = glm::radians(4.5f);
  // A turn from +Z towards +X puts the sine in x and the cosine in z.
  const engine::Vec3 heading{std::sin(turned), 0.0f, std::cos(turned)};
  EXPECT_NEAR(glm::distance(w.object("/Duck").transform().forward(), heading), 0.0f, 1e-5f);
  // The 0.05 m step follows the heading after the turn, so the bird turns first and then flies;
  // moving first would leave x unchanged.
  EXPECT_NEAR(glm::distance(w.position("/Duck"), start + heading * (3.0f / 60.0f)), 0.0f, 1e-5f);
}

TEST(LoopingBirds, AGoalWithinReachStartsTheNextLegInTheSameFrame) {
  PreyWorld w("LoopingBirds");
  w.keepOnly({"Duck"});
  auto& duck = w.component<animals::LoopingBird>("/Duck");
  // Puts the bird on leg 1 by hand, as if it had already passed the start point.
  duck.starttar = false;
  duck.number = 1;
  const engine::Vec3 start{28.0f, 10.0f, 30.0f};  // 2 m from the goal of leg 1
  w.object("/Duck").transform().setPosition(start);
  w.frames(1);
  EXPECT_EQ(duck.number, 2.0f);
  // The distance is that from the old position to the goal of leg 2, so it is measured again after
  // the leg changes and before the bird moves. Without that, the field would still hold the 2 m to
  // the old goal.
  EXPECT_FLOAT_EQ(duck.distance, glm::distance(start, w.position("/Loop3")));
  EXPECT_NEAR(glm::distance(w.position("/Duck"), start), 3.0f / 60.0f, 1e-5f);
  EXPECT_EQ(w.clip("/Duck"), "fly");
}

TEST(LoopingBirds, AtExactlyThreeMetresTheBirdNeitherFliesNorArrives) {
  PreyWorld w("LoopingBirds");
  w.keepOnly({"Duck"});
  // Flying needs more than 3 m and arriving needs less, so exactly 3 m meets neither condition.
  // The bird hangs there with no leg begun and no clip started.
  const engine::Vec3 start = w.position("/LoopStart") + engine::Vec3(3.0f, 0.0f, 0.0f);
  w.object("/Duck").transform().setPosition(start);
  w.frames(1);
  const auto& duck = w.component<animals::LoopingBird>("/Duck");
  EXPECT_TRUE(duck.starttar);
  EXPECT_EQ(duck.number, 0.0f);
  EXPECT_EQ(w.position("/Duck"), start);
  EXPECT_EQ(w.clip("/Duck"), "");
}

TEST_P(LoopingSpecies, CountsTheKillAtTheHitThenFallsUnderPhysicsAndLandsOnce) {
  const Species& s = GetParam();
  PreyWorld w("LoopingBirds");
  w.keepOnly({s.bird});
  const std::string path = std::string("/") + s.bird;
  const auto& bird = w.component<animals::LoopingBird>(path);
  w.frames(30);
  w.strike(path);
  w.frames(1);
  // The kill counts in the frame after the hit, while the bird is still in the air, not on
  // landing.
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_TRUE(bird.death);
  EXPECT_FALSE(bird.deadcount);
  EXPECT_EQ(w.object(path).tag(), "deadbody");
  // The collider stays on through the death, whereas the bears switch theirs off.
  EXPECT_TRUE(w.component<physics::Collider>(path).enabled());
  // The own object plays "falling" at once, so the body is added in the first dead frame.
  const auto* body = w.object(path).getComponent<physics::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass, 5000.0f);
  EXPECT_TRUE(body->useGravity);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(bird.falltogroundplayed);
  EXPECT_EQ(bird.falltogroudname, "falling");
  EXPECT_EQ(w.clip(path), "falling");

  int frames = 0;
  // Five seconds at most, so a bird that never lands fails the assertion after the loop instead of
  // hanging the test. The clip is checked before each step, because the step that grounds the bird
  // already changes it.
  while (!bird.grounded && frames < 300) {
    EXPECT_EQ(w.clip(path), "falling");
    w.frames(1);
    ++frames;
  }
  ASSERT_TRUE(bird.grounded);
  // Falling 10 m from rest takes the square root of 2 × 10 / 9.81, about 1.43 s or 86 frames. A
  // bird that merely dropped to the ground at once would not pass 60.
  EXPECT_GT(frames, 60);  // about 1.4 s to fall 10 m
  EXPECT_LT(bird.heightAboveGround, 0.3f);
  // Once kinematic, the body is no longer moved by gravity, which keeps the bird where it landed.
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(w.clip(path), s.landing);
  // Grounded comes first and fallen one frame later; the landing clip starts in the grounded
  // frame.
  EXPECT_FALSE(bird.fallen);
  w.frames(1);
  EXPECT_TRUE(bird.fallen);

  const engine::Vec3 landedAt = w.position(path);
  // Strikes the dead bird again: the count must stay at 1 and the landing clip must not restart.
  w.strike(path);
  w.frames(40);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
  EXPECT_EQ(w.position(path), landedAt);
  EXPECT_EQ(w.clip(path), s.landing);
  // Started once, 42 frames ago, and held at its end once there.
  const anim::Animator& animator = *w.component<anim::Animation>(path).animator();
  const float length = animator.model().clips[animator.model().findClip(s.landing)].length;
  // The 42 frames are the landing frame, the single frame after it and the last 40. That makes 0.7
  // s, or the clip's length if it is shorter.
  EXPECT_NEAR(animator.time(s.landing), std::min(42.0f / 60.0f, length), 1e-4f);
  EXPECT_TRUE(w.logLines("no clip").empty());
}

TEST(LoopingBirds, OverNothingTheBirdCountsAsGroundedAtOnceAndLandsInTheAir) {
  PreyWorld w("LoopingBirds");
  w.keepOnly({"FarDuck"});
  w.frames(10);
  // Read before the strike, so any drop, even in the first dead frame, would show in the final
  // comparison.
  const float height = w.position("/FarDuck").y;
  w.strike("/FarDuck");
  w.frames(1);
  const auto& duck = w.component<animals::LoopingBird>("/FarDuck");
  EXPECT_TRUE(duck.grounded);
  EXPECT_EQ(w.clip("/FarDuck"), "FallingToHitTheFloor");
  // Being grounded at once, the bird skips the physical fall: no body is added and it stays at its
  // height.
  EXPECT_EQ(w.object("/FarDuck").getComponent<physics::Rigidbody>(), nullptr);
  w.frames(30);
  EXPECT_FLOAT_EQ(w.position("/FarDuck").y, height);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
}

struct FallClipCase {
  const char* bird;   // the controller's object, its falling object
  const char* model;  // where it is struck and plays its clips
};

void PrintTo(const FallClipCase& c, std::ostream* os) {
  *os << c.bird;
}

class FallClipRule : public testing::TestWithParam<FallClipCase> {};
// In the second row the model that plays the clips is a child, so the controller's own object
// never plays the fall clip.
INSTANTIATE_TEST_SUITE_P(Birds, FallClipRule,
                         testing::Values(FallClipCase{"/FlyClipDuck", "/FlyClipDuck"},
                                         FallClipCase{"/ChildModelDuck",
                                                      "/ChildModelDuck/Mallard"}));

TEST_P(FallClipRule, NoPhysicalFallUnlessTheOwnObjectPlaysTheFallClip) {
  const FallClipCase& c = GetParam();
  PreyWorld w("LoopingBirds");
  // Skips the leading slash, since keepOnly takes bare root names: "/FlyClipDuck" becomes
  // "FlyClipDuck".
  w.keepOnly({c.bird + 1});
  w.frames(10);
  w.strike(c.model);
  w.frames(1);
  // Taken once the bird is dead and compared a second later: with no body to pull it down, it
  // hangs where it was hit.
  const engine::Vec3 hitAt = w.position(c.model);
  w.frames(60);
  const auto& duck = w.component<animals::LoopingBird>(c.bird);
  EXPECT_TRUE(duck.death);
  EXPECT_FALSE(duck.falltogroundplayed);
  // Differs from the bird over nothing, which is grounded at once: here the landing never comes,
  // and the clip stays at "falling".
  EXPECT_FALSE(duck.grounded);
  EXPECT_EQ(w.object(c.bird).getComponent<physics::Rigidbody>(), nullptr);
  EXPECT_EQ(w.clip(c.model), "falling");
  EXPECT_EQ(w.position(c.model), hitAt);
  // The kill does not depend on the fall, so it counts even though the bird never lands.
  EXPECT_EQ(level::playState(*w.world).killedanimals, 1);
}

TEST(LoopingBirds, TwoBirdsOfOneNameBothDieFromOneHitAndBothCount) {
  PreyWorld w("LoopingBirds");
  w.keepOnly({"Flock1", "Flock2"});
  w.frames(10);
  // Only the first twin is struck. A hit is matched by object name, not by object, so the second
  // bird called Twin takes it as its own and adds a kill too.
  w.strike("/Flock1/Twin");
  w.frames(1);
  EXPECT_TRUE(w.component<animals::LoopingBird>("/Flock1/Twin").death);
  EXPECT_TRUE(w.component<animals::LoopingBird>("/Flock2/Twin").death);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 2);
}

}  // namespace
}  // namespace prey_tests
