#include "platform/animation/animator.h"

#include "platform/animation/model_loader.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace anim {
namespace {

// An arm: the root yaws 45° at rest, the arm and hand hang one metre apart along X. "slide",
// "lift" and "hold" move the root along X, Y and Z at 1 m/s, each with its own wrap mode.
constexpr const char* kArm = R"(
parts:
  - {name: root, rotation: [0, 45, 0]}
  - {name: arm, parent: root, position: [1, 0, 0]}
  - {name: hand, parent: arm, position: [1, 0, 0], scale: 2}
clips:
  slide:
    length: 2
    tracks:
      root: {position: [[0, [0, 0, 0]], [2, [2, 0, 0]]]}
  lift:
    length: 1
    wrap: once
    tracks:
      root: {position: [[0, [0, 0, 0]], [1, [0, 1, 0]]]}
  hold:
    length: 1
    wrap: clamp
    tracks:
      root: {position: [[0, [0, 0, 0]], [1, [0, 0, 1]]]}
  raise:
    length: 1
    tracks:
      arm: {rotation: [[0, [0, 0, 90]]]}
  swing:
    length: 1
    speed: 2
    tracks:
      root: {rotation: [[0, [0, 0, 90]]]}
)";

class AnimatorTest : public testing::Test {
 protected:
  std::shared_ptr<const Model> model = std::make_shared<Model>(parseModel(kArm, "arm.yaml"));
  Animator animator{model};
  const int root = model->rig.find("root");
  const int arm = model->rig.find("arm");
  const int hand = model->rig.find("hand");

  // Advances in steps that floats add exactly.
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.25f) animator.update(0.25f);
  }
  glm::vec3 rootPosition() const { return animator.localPose(root).position; }
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

void expectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, StartsAtRestWithNothingPlaying) {
  EXPECT_FALSE(animator.isPlaying());
  EXPECT_EQ(animator.currentClip(), "");
  expectSameRotation(animator.localPose(root).rotation, eulerDegrees({0, 45, 0}));
  expectNear(glm::vec3(animator.worldPose(hand)[3]), eulerDegrees({0, 45, 0}) * glm::vec3(2, 0, 0));
}

TEST_F(AnimatorTest, PlayContinuesAPlayingClipAndRestartsAStoppedOne) {
  ASSERT_TRUE(animator.play("slide"));
  run(0.5f);
  ASSERT_TRUE(animator.play("slide"));
  EXPECT_FLOAT_EQ(animator.time("slide"), 0.5f);
  expectNear(rootPosition(), {0.5f, 0, 0});

  ASSERT_TRUE(animator.play("lift"));
  EXPECT_FALSE(animator.isPlaying("slide"));
  EXPECT_EQ(animator.currentClip(), "lift");
  expectNear(rootPosition(), {0, 0, 0});

  ASSERT_TRUE(animator.play("slide"));
  EXPECT_FLOAT_EQ(animator.time("slide"), 0.0f);

  // A once-clip that has ended is no longer playing, so play starts it over.
  ASSERT_TRUE(animator.play("lift"));
  run(1.0f);
  ASSERT_FALSE(animator.isPlaying("lift"));
  ASSERT_TRUE(animator.play("lift"));
  EXPECT_TRUE(animator.isPlaying("lift"));
  EXPECT_FLOAT_EQ(animator.time("lift"), 0.0f);
}

TEST_F(AnimatorTest, UnknownClipChangesNothing) {
  animator.play("slide");
  run(0.5f);
  EXPECT_FALSE(animator.play("trot"));
  EXPECT_FALSE(animator.crossFade("trot", 0.5f));
  EXPECT_FALSE(animator.setSpeed("trot", 2.0f));
  EXPECT_FALSE(animator.isPlaying("trot"));
  EXPECT_EQ(animator.currentClip(), "slide");
  EXPECT_FLOAT_EQ(animator.weight("slide"), 1.0f);
  expectNear(rootPosition(), {0.5f, 0, 0});
}

struct WrapCase {
  const char* clip;
  float seconds;
  bool playing;
  glm::vec3 position;
};

TEST_F(AnimatorTest, LoopWrapsOnceStopsAndClampHoldsAtTheEnd) {
  const WrapCase cases[] = {
      {"slide", 1.5f, true, {1.5f, 0, 0}}, {"slide", 2.0f, true, {0, 0, 0}},
      {"slide", 2.5f, true, {0.5f, 0, 0}}, {"lift", 0.5f, true, {0, 0.5f, 0}},
      {"lift", 1.0f, false, {0, 1, 0}},    {"lift", 3.0f, false, {0, 1, 0}},
      {"hold", 1.0f, true, {0, 0, 1}},     {"hold", 3.0f, true, {0, 0, 1}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " after " + std::to_string(c.seconds) + " s");
    animator.stop();
    animator.play(c.clip);
    run(c.seconds);
    EXPECT_EQ(animator.isPlaying(c.clip), c.playing);
    EXPECT_EQ(animator.isPlaying(), c.playing);
    EXPECT_EQ(animator.currentClip(), c.playing ? c.clip : "");
    expectNear(rootPosition(), c.position);
    // Only position is animated: the rest rotation stays.
    expectSameRotation(animator.localPose(root).rotation, eulerDegrees({0, 45, 0}));
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsWeightsAndPoseUntilTheOldClipStops) {
  animator.play("slide");
  run(0.5f);
  ASSERT_TRUE(animator.crossFade("hold", 1.0f));
  run(0.5f);
  EXPECT_FLOAT_EQ(animator.weight("slide"), 0.5f);
  EXPECT_FLOAT_EQ(animator.weight("hold"), 0.5f);
  EXPECT_TRUE(animator.isPlaying("slide"));
  EXPECT_TRUE(animator.isPlaying("hold"));
  EXPECT_EQ(animator.currentClip(), "hold");  // equal weights: the last started
  // slide at 1 s is at x = 1, hold at 0.5 s at z = 0.5: half of each.
  expectNear(rootPosition(), {0.5f, 0, 0.25f});

  run(0.5f);
  EXPECT_FLOAT_EQ(animator.weight("slide"), 0.0f);
  EXPECT_FLOAT_EQ(animator.weight("hold"), 1.0f);
  EXPECT_FALSE(animator.isPlaying("slide"));
  EXPECT_EQ(animator.currentClip(), "hold");
  expectNear(rootPosition(), {0, 0, 1});
}

TEST_F(AnimatorTest, CrossFadeFromRestBlendsRotationHalfway) {
  ASSERT_TRUE(animator.crossFade("raise", 1.0f));
  EXPECT_TRUE(animator.isPlaying("raise"));
  run(0.5f);
  expectSameRotation(animator.localPose(arm).rotation, eulerDegrees({0, 0, 45}));
  run(0.5f);
  expectSameRotation(animator.localPose(arm).rotation, eulerDegrees({0, 0, 90}));
}

TEST_F(AnimatorTest, CrossFadeEveryFrameKeepsItsProgress) {
  animator.play("slide");
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_TRUE(animator.crossFade("hold", 1.0f));
    animator.update(0.25f);
  }
  EXPECT_FLOAT_EQ(animator.weight("hold"), 1.0f);
  EXPECT_FLOAT_EQ(animator.time("hold"), 1.0f);
  EXPECT_FALSE(animator.isPlaying("slide"));

  // Already playing at full weight: nothing changes.
  ASSERT_TRUE(animator.crossFade("hold", 1.0f));
  EXPECT_FLOAT_EQ(animator.weight("hold"), 1.0f);
  EXPECT_FLOAT_EQ(animator.time("hold"), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeDuringAFadeShrinksEveryOtherWeightInProportion) {
  animator.play("slide");
  animator.crossFade("hold", 1.0f);
  run(0.5f);
  animator.crossFade("lift", 1.0f);
  run(0.5f);
  EXPECT_FLOAT_EQ(animator.weight("slide"), 0.25f);
  EXPECT_FLOAT_EQ(animator.weight("hold"), 0.25f);
  EXPECT_FLOAT_EQ(animator.weight("lift"), 0.5f);
  EXPECT_EQ(animator.currentClip(), "lift");
  // slide at 1 s: x = 1; hold at 1 s: z = 1; lift at 0.5 s: y = 0.5.
  expectNear(rootPosition(), {0.25f, 0.25f, 0.25f});
}

TEST_F(AnimatorTest, CrossFadeBackTurnsAFadingClipAroundWithoutRestarting) {
  animator.play("slide");
  animator.crossFade("hold", 1.0f);
  run(0.5f);
  ASSERT_TRUE(animator.crossFade("slide", 1.0f));
  run(0.5f);
  EXPECT_FLOAT_EQ(animator.time("slide"), 1.0f);
  EXPECT_FLOAT_EQ(animator.weight("slide"), 0.75f);
  EXPECT_FLOAT_EQ(animator.weight("hold"), 0.25f);
  // The heavier clip is current even though "hold" started later.
  EXPECT_EQ(animator.currentClip(), "slide");
  run(0.5f);
  EXPECT_FALSE(animator.isPlaying("hold"));
  EXPECT_FLOAT_EQ(animator.weight("slide"), 1.0f);
}

TEST_F(AnimatorTest, PlayDuringAFadeDropsTheOtherClips) {
  animator.play("slide");
  animator.crossFade("hold", 1.0f);
  run(0.5f);
  animator.play("hold");
  EXPECT_FALSE(animator.isPlaying("slide"));
  EXPECT_FLOAT_EQ(animator.weight("hold"), 1.0f);
  EXPECT_FLOAT_EQ(animator.time("hold"), 0.5f);
  expectNear(rootPosition(), {0, 0, 0.5f});
}

TEST_F(AnimatorTest, StopReturnsToRest) {
  animator.play("slide");
  run(0.5f);
  animator.stop();
  EXPECT_FALSE(animator.isPlaying());
  expectNear(rootPosition(), {0, 0, 0});
}

TEST_F(AnimatorTest, ClipsPlayAtTheirSpeed) {
  animator.play("swing");
  run(0.25f);
  EXPECT_FLOAT_EQ(animator.time("swing"), 0.5f);  // the model's speed, 2
  ASSERT_TRUE(animator.setSpeed("slide", 3.0f));
  animator.play("slide");
  run(0.5f);
  EXPECT_FLOAT_EQ(animator.time("slide"), 1.5f);
}

TEST_F(AnimatorTest, ChildrenFollowTheirParentsRotationAndScale) {
  animator.play("swing");
  // The root rolls 90° about Z, carrying the arm from +X to +Y.
  expectNear(glm::vec3(animator.worldPose(arm)[3]), {0, 1, 0});
  expectNear(glm::vec3(animator.worldPose(hand)[3]), {0, 2, 0});
  // The hand's own scale of 2 shows in its axes, turned with the root: its X axis points up.
  expectNear(glm::vec3(animator.worldPose(hand)[0]), {0, 2, 0});

  animator.play("raise");
  // The arm raises about its own origin; the hand, one metre out along the arm, swings up.
  expectNear(glm::vec3(animator.worldPose(arm)[3]), eulerDegrees({0, 45, 0}) * glm::vec3(1, 0, 0));
  expectNear(glm::vec3(animator.worldPose(hand)[3]), eulerDegrees({0, 45, 0}) * glm::vec3(1, 1, 0));
}

TEST_F(AnimatorTest, RejectsABadPartIndex) {
  EXPECT_THROW(animator.localPose(-1), std::out_of_range);
  EXPECT_THROW(animator.worldPose(model->rig.size()), std::out_of_range);
}

}  // namespace
}  // namespace anim
