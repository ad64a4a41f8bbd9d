// The animals' model files: loadable, with every clip their controllers play, standing on the
// ground at a hunter's idea of their size, and moving the way the clip names promise.
#include "platform/animation/model_loader.h"
#include "platform/engine/assets.h"
#include "tests/models/posed_rig.h"
#include "tests/models/species_table.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace models_tests {
namespace {

constexpr int kMaxParts = 24;              // each part is one more instance to draw
// The loops run s from 0 to kSamples inclusive, so both ends of a clip are posed: 49 moments,
// 0.025 s apart in a 1.2 s clip.
constexpr int kSamples = 48;               // moments checked along each clip
constexpr float kGroundTolerance = 0.05f;  // metres a foot may press into the ground
constexpr float kRestGroundTolerance = 0.01f;
// How deep a joint lies in both parts it joins (shapeDepth: 1 is the surface), so that the parts
// overlap around it however far it bends.
constexpr float kJointDepth = 0.9f;
// A dead animal's feet lie at most this share of their standing distance from the body's axis:
// the legs are folded, not stretched out stiff.
constexpr float kFoldedReach = 0.75f;
constexpr float kBodyOnGround = 0.08f;  // metres between a corpse's body and the ground

// Loads one species' model anew for each test. The helpers pose it through localPose and
// worldPose, whose results are indexed by part number, so a part found in the rig can be looked up
// directly in any pose.
class ModelFile : public ::testing::TestWithParam<Species> {
 protected:
  void SetUp() override {
    const auto file = engine::Assets::defaultRoot() / "models" / (GetParam().name + ".yaml");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a loaded
    // model and a valid root index.
    ASSERT_NO_THROW(model = anim::loadModel(file)) << file;
    root = model.rig.find("Root");
    ASSERT_GE(root, 0) << "the body part is called Root";
  }

  // Throws where a test would use ASSERT, because an ASSERT can't leave a function that returns a
  // value; gtest reports the exception as a failure of that test.
  const anim::Clip& clip(const std::string& name) const {
    const int index = model.findClip(name);
    if (index < 0) throw std::runtime_error("no clip " + name);
    return model.clips.at(static_cast<size_t>(index));
  }
  std::vector<glm::mat4> posed(const anim::Clip* c, float time) const {
    return worldPose(model, localPose(model, c, time));
  }
  // The rotation is relative to the parent part, so a leg's swing is read without the body's own
  // movement. A negative index from find becomes a huge size_t, and at() throws on it.
  glm::quat localRotation(const anim::Clip& c, float time, const std::string& part) const {
    return localPose(model, &c, time).at(static_cast<size_t>(model.rig.find(part))).rotation;
  }
  // Matches by name prefix, so a lower segment is included too if its name starts with "leg". A
  // caller that wants only legs attached to the body has to filter by parent.
  std::vector<int> legs() const {
    std::vector<int> out;
    for (int i = 0; i < model.rig.size(); ++i) {
      if (model.rig.part(i).name.starts_with("leg")) out.push_back(i);
    }
    return out;
  }

  // A leg's foot: the far end, along its own -Y, of the last shaped part below the leg's hip.
  glm::vec3 foot(int leg, const std::vector<glm::mat4>& world) const {
    // Starting at the leg itself covers a leg made of one part. The scan begins after it because
    // parents come before their children in the rig; with shaped parts 6 and 7 below leg 5, part 7
    // ends up as the last.
    int last = leg;
    for (int i = leg + 1; i < model.rig.size(); ++i) {
      if (descendsFrom(i, leg) && model.rig.part(i).shape.kind != anim::ShapeKind::None) last = i;
    }
    const anim::Shape& shape = model.rig.part(last).shape;
    // The shape is centred on its offset, so half its height further down is its end: offset y
    // -0.2 and height 0.4 give -0.4.
    const glm::vec3 end = shape.offset - glm::vec3(0, 0.5f * shape.size.y, 0);
    return glm::vec3(world.at(last) * glm::vec4(end, 1.0f));
  }
  // Climbs the parent links until a part without a parent (a negative index). The climb starts at
  // the parent, so a part does not count as its own descendant.
  bool descendsFrom(int part, int ancestor) const {
    for (int p = model.rig.part(part).parent; p >= 0; p = model.rig.part(p).parent) {
      if (p == ancestor) return true;
    }
    return false;
  }
  // Distance of a point from the body's long axis (the Root shape's own Z through its centre).
  float fromBodyAxis(const glm::vec3& point, const std::vector<glm::mat4>& world) const {
    const glm::mat4& body = world.at(root);
    const glm::vec3 centre(body * glm::vec4(model.rig.part(root).shape.offset, 1.0f));
    const glm::vec3 axis = glm::normalize(glm::vec3(body[2]));
    const glm::vec3 d = point - centre;
    // Taking away the share of d along the axis leaves the perpendicular part. With the axis on Z,
    // d = (0.3, 0.4, 2) gives 0.5, however far along the body the point lies.
    return glm::length(d - glm::dot(d, axis) * axis);
  }

  anim::Model model;
  int root = -1;
};

// Forward swing of a leg hanging from its hip, degrees: positive when the foot is ahead (+Z).
float swing(const glm::quat& rotation) {
  const glm::vec3 foot = rotation * glm::vec3(0, -1, 0);
  // Negating y makes a leg hanging straight down read 0. A foot turned to (0, -0.87, 0.5) reads
  // about 30 degrees, and one turned equally far back about -30; sideways lean in x is ignored.
  return glm::degrees(std::atan2(foot.z, -foot.y));
}

TEST_P(ModelFile, HasEveryClipItsControllersPlayWithTracksOnItsOwnParts) {
  EXPECT_LE(model.rig.size(), kMaxParts);
  EXPECT_EQ(model.rig.part(root).parent, -1);
  for (const std::string& name : GetParam().clips) {
    EXPECT_GE(model.findClip(name), 0) << "no clip \"" << name << "\"";
  }
  for (const anim::Clip& c : model.clips) {
    EXPECT_GT(c.length, 0.0f) << c.name;
    EXPECT_FALSE(c.tracks.empty()) << c.name;
    for (const anim::Track& track : c.tracks) {
      // Track parts are used as indices into the pose and the rig, so one out of range would make
      // the other tests throw instead of reporting which clip is wrong.
      EXPECT_TRUE(track.part >= 0 && track.part < model.rig.size()) << c.name;
    }
  }
}

TEST_P(ModelFile, StandsOnTheGroundFacingForwardAtItsSize) {
  const auto world = posed(nullptr, 0);
  const Bounds all = modelBounds(model, world);
  EXPECT_NEAR(all.min.y, 0.0f, kRestGroundTolerance);
  // Back height is the top of the Root shape alone, so a raised head or anything on it does not
  // count, whereas the length below spans all the shapes.
  const float back = shapeBounds(model.rig.part(root).shape, world.at(root)).max.y;
  EXPECT_GE(back, GetParam().backHeight.min);
  EXPECT_LE(back, GetParam().backHeight.max);
  const float length = all.max.z - all.min.z;
  EXPECT_GE(length, GetParam().length.min);
  EXPECT_LE(length, GetParam().length.max);
  const int head = model.rig.find("head");
  ASSERT_GE(head, 0);
  EXPECT_GT(world.at(head)[3].z, world.at(root)[3].z) << "the head is ahead of the body";
}

TEST_P(ModelFile, EveryClipMovesTheBody) {
  const auto rest = localPose(model, nullptr, 0);
  for (const anim::Clip& c : model.clips) {
    float turned = 0.0f;
    float moved = 0.0f;
    for (int s = 0; s <= kSamples; ++s) {
      // The float length is multiplied first, so nothing is cut off by integer division: s = 12 in
      // a 2 s clip gives 0.5 s.
      const auto pose = localPose(model, &c, c.length * s / kSamples);
      for (size_t i = 0; i < pose.size(); ++i) {
        // Both maxima run over all parts and moments, so a single part that turns 3 degrees or
        // shifts 5 mm at some sample is enough for the clip to pass.
        turned = std::max(turned, degreesBetween(pose[i].rotation, rest[i].rotation));
        moved = std::max(moved, glm::length(pose[i].position - rest[i].position));
      }
    }
    EXPECT_TRUE(turned >= 3.0f || moved >= 0.005f) << c.name << " leaves the model at rest";
  }
}

TEST_P(ModelFile, LoopingClipsEndOnTheirFirstPose) {
  for (const anim::Clip& c : model.clips) {
    if (c.wrap != anim::WrapMode::Loop) continue;
    // Sampling the tracks alone is enough, since a part without one keeps its rest pose at both
    // ends. A larger difference than these limits would show as a jerk each time the loop starts
    // over.
    for (const anim::Track& track : c.tracks) {
      const anim::Trs& rest = model.rig.part(track.part).rest;
      const anim::Trs first = anim::sample(track, 0.0f, rest);
      const anim::Trs last = anim::sample(track, c.length, rest);
      const std::string where = c.name + " / " + model.rig.part(track.part).name;
      EXPECT_LT(degreesBetween(first.rotation, last.rotation), 0.5f) << where;
      EXPECT_LT(glm::length(first.position - last.position), 0.001f) << where;
    }
  }
}

TEST_P(ModelFile, GroundClipsKeepEveryPartAboveTheGround) {
  const auto& airborne = GetParam().airborne;
  for (const anim::Clip& c : model.clips) {
    if (std::find(airborne.begin(), airborne.end(), c.name) != airborne.end()) continue;
    for (int s = 0; s <= kSamples; ++s) {
      const float t = c.length * s / kSamples;
      // Only the lower side is limited, so a clip may lift the animal off the ground. The lowest
      // point of all shapes counts, not just the feet.
      EXPECT_GE(modelBounds(model, posed(&c, t)).min.y, -kGroundTolerance)
          << c.name << " at " << t << " s";
    }
  }
}

TEST_P(ModelFile, DeathClipsEndLyingOnTheSideAndStayDown) {
  for (const std::string& name : GetParam().deaths) {
    const anim::Clip& c = clip(name);
    // A looping clip would go back to its first pose and stand the animal up again.
    EXPECT_EQ(c.wrap, anim::WrapMode::Clamp) << name;
    const auto world = posed(&c, c.length);
    const glm::vec3 up = glm::normalize(glm::vec3(world.at(root)[1]));
    // The angle between the body's own Y axis and the world's: 0 when standing, 90 flat on the
    // side. At least 60 means up.y is at most 0.5. The clamp keeps a rounding error just beyond 1
    // from turning acos into NaN.
    const float tilt = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    EXPECT_GE(tilt, 60.0f) << name << ": the body is not on its side";
    const Bounds all = modelBounds(model, world);
    EXPECT_GE(all.min.y, -kGroundTolerance) << name;
    EXPECT_LE(all.min.y, 0.1f) << name << ": the body ends above the ground";
  }
}

// A joint deep in both parts keeps them joined at any angle, since a part turns about its joint.
TEST_P(ModelFile, JointsLieInsideBothPartsTheyJoinInEveryPose) {
  for (const anim::Part& part : model.rig.parts()) {
    if (part.parent < 0 || part.shape.kind == anim::ShapeKind::None) continue;
    if (model.rig.part(part.parent).shape.kind == anim::ShapeKind::None) continue;
    // A part's joint is the origin of its own space, so this side does not depend on the pose and
    // is checked once. The parent's side is checked in every sampled pose below.
    EXPECT_LE(shapeDepth(part.shape, glm::vec3(0)), kJointDepth)
        << part.name << " does not reach back over its joint";
  }
  // The null entry stands for the rest pose, which needs one sample because localPose ignores the
  // time without a clip.
  std::vector<const anim::Clip*> poses{nullptr};
  for (const anim::Clip& c : model.clips) poses.push_back(&c);
  for (int i = 0; i < model.rig.size(); ++i) {
    const anim::Part& part = model.rig.part(i);
    if (part.parent < 0 || part.shape.kind == anim::ShapeKind::None) continue;
    const anim::Shape& parentShape = model.rig.part(part.parent).shape;
    if (parentShape.kind == anim::ShapeKind::None) continue;
    float deepest = 0.0f;  // the shallowest the joint gets, as a depth in the parent
    std::string where = "the rest pose";
    for (const anim::Clip* c : poses) {
      for (int s = 0; s <= (c ? kSamples : 0); ++s) {
        const float t = c ? c->length * s / kSamples : 0.0f;
        const auto world = posed(c, t);
        // Column 3 is the child's joint in model space; the inverse carries it into the parent's
        // space, where the parent's shape is described.
        const glm::vec4 joint = glm::inverse(world.at(part.parent)) * world.at(i)[3];
        const float depth = shapeDepth(parentShape, glm::vec3(joint));
        // Depth grows towards the surface, so the largest value is the worst moment. A joint at
        // 0.5 at rest that reaches 0.95 in one sample fails, and the message names that clip and
        // time.
        if (depth > deepest) {
          deepest = depth;
          if (c) where = c->name + " at " + std::to_string(t) + " s";
        }
      }
    }
    EXPECT_LE(deepest, kJointDepth)
        << part.name << " comes off " << model.rig.part(part.parent).name << " in " << where;
  }
}

TEST_P(ModelFile, DeathClipsFoldTheLegsAndLayTheBodyOnTheGround) {
  const auto standing = posed(nullptr, 0);
  for (const std::string& name : GetParam().deaths) {
    const auto world = posed(&clip(name), clip(name).length);
    const float body = shapeBounds(model.rig.part(root).shape, world.at(root)).min.y;
    EXPECT_LE(body, kBodyOnGround) << name << ": the body is propped above the ground";
    for (int leg : legs()) {
      // A leg is measured once, from the segment attached to the body, since foot() already
      // follows it down to its lowest part.
      if (model.rig.part(leg).parent != root) continue;
      // Each distance is taken from the body's axis in its own pose, so the fall itself does not
      // change it. A foot 0.6 m from the axis when standing may end at most 0.45 m from it.
      const float reach = fromBodyAxis(foot(leg, world), world);
      const float stood = fromBodyAxis(foot(leg, standing), standing);
      EXPECT_LE(reach, kFoldedReach * stood)
          << name << ": " << model.rig.part(leg).name << " sticks out from the body";
    }
  }
}

TEST_P(ModelFile, GaitsSwingTheLegs) {
  for (const std::string& name : GetParam().gaits) {
    const anim::Clip& c = clip(name);
    const auto start = localPose(model, &c, 0.0f);
    // Half a cycle after the start a swinging leg is in the opposite phase, so the two poses
    // should differ clearly. The largest turn among the legs decides.
    const auto half = localPose(model, &c, c.length / 2);
    float most = 0.0f;
    for (int leg : legs()) {
      most = std::max(most, degreesBetween(start.at(leg).rotation, half.at(leg).rotation));
    }
    EXPECT_GE(most, 10.0f) << name << ": the legs hardly move";
  }
}

TEST_P(ModelFile, WalksSwingLeftAndRightLegsAgainstEachOther) {
  for (const std::string& name : GetParam().walks) {
    const anim::Clip& c = clip(name);
    for (float t : {0.0f, c.length / 2}) {
      for (const auto& [left, right] : {std::pair{"legFL", "legFR"}, std::pair{"legBL", "legBR"}}) {
        const float l = swing(localRotation(c, t, left));
        const float r = swing(localRotation(c, t, right));
        // A negative product means one foot is ahead of its hip and the other behind. Swings of 15
        // and -12 pass both checks; 2 and -2 pass this one but differ by only 4 degrees, so the
        // next one fails.
        EXPECT_LT(l * r, 0.0f) << name << " at " << t << " s: " << left << " and " << right;
        EXPECT_GE(std::abs(l - r), 10.0f) << name << " at " << t << " s";
      }
    }
  }
}

TEST_P(ModelFile, FlightClipsBeatBothWingsAlikeAcrossTheFullSpan) {
  for (const std::string& name : GetParam().flaps) {
    const anim::Clip& c = clip(name);
    const int tipL = model.rig.find("wingTipL");
    const int tipR = model.rig.find("wingTipR");
    ASSERT_GE(tipL, 0);
    ASSERT_GE(tipR, 0);
    float low = 1e9f, high = -1e9f, span = 0.0f;
    for (int s = 0; s <= kSamples; ++s) {
      const float t = c.length * s / kSamples;
      const auto world = posed(&c, t);
      const float yL = world.at(tipL)[3].y;
      EXPECT_NEAR(yL, world.at(tipR)[3].y, 0.01f) << name << " at " << t << " s";
      // Following the left tip is enough for the height of the beat, because the right one has
      // just been held within 1 cm of it.
      low = std::min(low, yL);
      high = std::max(high, yL);
      const Bounds all = modelBounds(model, world);
      // The span changes through the beat, so the widest moment is the one compared with the
      // species' range.
      span = std::max(span, all.max.x - all.min.x);
    }
    EXPECT_GE(high - low, 0.2f) << name << ": the wings hardly beat";
    EXPECT_GE(span, GetParam().wingspan.min) << name;
    EXPECT_LE(span, GetParam().wingspan.max) << name;
  }
}

// The species name becomes the test's suffix, so names must be unique and use only letters, digits
// and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Animals, ModelFile, ::testing::ValuesIn(allSpecies()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace models_tests
