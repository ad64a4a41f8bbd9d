// The soft shadows on the ground: where each part's patch lies, how dark it is, which parts lay
// none, and how the patch's mesh follows the ground.
#include "platform/render/contact_shadows.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

// A box of `size` with its centre at `centre`.
glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size) {
  // The scale applies first and the move second, so the centre is not scaled. A unit cube around
  // the origin becomes the box: centre height 5.5 with size 1 spans 5 to 6.
  return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}

// Sun directions point from the ground towards the sun, so a shadow falls along the opposite
// horizontal direction.
const glm::vec3 kOverhead{0.0f, 1.0f, 0.0f};
// Low in the east (+X), 30 degrees up: shadows fall west, about 1.7 times as long as tall.
const glm::vec3 kLowEast = glm::normalize(glm::vec3(0.866f, 0.5f, 0.0f));

TEST(ContactShadows, APartOnTheGroundUnderASunOverheadDarkensRightUnderIt) {
  render::ShadowPatch patch;
  // The box's underside is at 5.5 - 0.5 = 5, exactly the ground's height, so nothing is lost to a
  // gap. Patch centres are (x, z) pairs, hence (10, -4) below.
  ASSERT_TRUE(render::shadowPatch(boxAt({10, 5.5f, -4}, {2, 1, 1}), 5.0f, kOverhead, 0.6f, patch));
  EXPECT_NEAR(glm::distance(patch.centre, glm::vec2(10, -4)), 0.0f, 1e-4f);
  EXPECT_NEAR(patch.darkness, 0.6f, 1e-4f) << "resting on the ground: the full shadow";
  // A sun straight overhead gives the shadow no direction of its own, so either half extent may be
  // the longer one. The box's 2 by 1 outline needs halves of 1 and 0.5.
  EXPECT_GE(std::max(patch.halfLength, patch.halfWidth), 1.0f) << "at least the part's outline";
  EXPECT_GE(std::min(patch.halfLength, patch.halfWidth), 0.5f);
}

TEST(ContactShadows, ALowSunThrowsTheShadowAwayFromItStretchedByHeight) {
  render::ShadowPatch overhead, low;
  // The post stands on the ground from 0 to 4. Under the low sun its middle, 2 m up, is thrown 2 *
  // 0.866 / 0.5, about 3.5 m west, well past the 2 m asked for below.
  const glm::mat4 post = boxAt({0, 2, 0}, {0.4f, 4, 0.4f});
  ASSERT_TRUE(render::shadowPatch(post, 0.0f, kOverhead, 0.5f, overhead));
  ASSERT_TRUE(render::shadowPatch(post, 0.0f, kLowEast, 0.5f, low));
  EXPECT_NEAR(glm::distance(low.along, glm::vec2(-1, 0)), 0.0f, 1e-3f) << "falls west";
  EXPECT_LT(low.centre.x, -2.0f) << "shifted by its height";
  EXPECT_NEAR(low.centre.y, 0.0f, 1e-3f);
  EXPECT_GT(low.halfLength, 2.0f * overhead.halfLength) << "a long evening shadow";
  EXPECT_NEAR(low.halfWidth, overhead.halfWidth, 1e-3f) << "no wider across";
}

// A part that must lay no shadow; `what` names it in the failure message and `ground` is the
// ground's height under it.
struct Silent {
  const char* what;
  glm::mat4 model;
  float ground;
};

TEST(ContactShadows, TinyHighOrBuriedPartsLayNone) {
  render::ShadowPatch patch;
  // Each case has its own reason to lay nothing: a 4 cm cube is too small, the bird's underside is
  // 29.85 m up, and the buried box's top is at -3 + 0.5 = -2.5.
  for (const Silent& c : {Silent{"an eye", boxAt({0, 1, 0}, {0.04f, 0.04f, 0.04f}), 0.0f},
                          Silent{"a bird in the sky", boxAt({0, 30, 0}, {1, 0.3f, 0.5f}), 0.0f},
                          Silent{"under the ground", boxAt({0, -3, 0}, {1, 1, 1}), 0.0f}}) {
    EXPECT_FALSE(render::shadowPatch(c.model, c.ground, kOverhead, 0.5f, patch)) << c.what;
  }
  // This box rests on the ground and is large enough, so only the strength of 0 can refuse it.
  EXPECT_FALSE(render::shadowPatch(boxAt({0, 0.5f, 0}, {1, 1, 1}), 0.0f, kOverhead, 0.0f, patch))
      << "a scene without shadows";
}

TEST(ContactShadows, ALiftedCrownLaysAFainterShadowThanATrunk) {
  render::ShadowPatch trunk, crown;
  ASSERT_TRUE(render::shadowPatch(boxAt({0, 2.5f, 0}, {0.4f, 5, 0.4f}), 0, kOverhead, 0.6f, trunk));
  // The crown spans 5 to 9, so its underside hangs 5 m up while the trunk touches the ground. Only
  // the order of the two darknesses is checked, not the exact fall-off.
  ASSERT_TRUE(render::shadowPatch(boxAt({0, 7, 0}, {5, 4, 5}), 0, kOverhead, 0.6f, crown));
  EXPECT_LT(crown.darkness, trunk.darkness);
  EXPECT_GT(crown.darkness, 0.0f);
}

TEST(ContactShadows, TheMeshLiesOnTheGroundAndBigPatchesGetFinerGrids) {
  // A slope rising one metre in ten towards +X.
  const auto slope = [](float x, float) { return 0.1f * x; };
  // The values are the centre, the direction of the length, half length, half width and darkness,
  // in that order: this patch is 2 m by 1 m along X, the next 16 m by 12 m along Z.
  render::ShadowPatch small{{0, 0}, {1, 0}, 1.0f, 0.5f, 0.4f};
  render::ShadowPatch large{{20, 5}, {0, 1}, 8.0f, 6.0f, 0.4f};
  std::vector<render::ShadowVertex> vertices;
  std::vector<unsigned> indices;
  render::appendShadowMesh(small, slope, vertices, indices);
  const size_t smallVertices = vertices.size();
  EXPECT_EQ(smallVertices, 4u) << "a small patch is one quad";
  EXPECT_EQ(indices.size(), 6u);
  // The second patch goes into the same vectors, so its indices have to count from the vertices
  // already there.
  render::appendShadowMesh(large, slope, vertices, indices);
  EXPECT_GT(vertices.size() - smallVertices, 16u) << "a large one bends with the ground";

  // Each bound starts at the opposite end of the range, so the vertices themselves must carry it
  // to -1 and 1, the patch's edges.
  glm::vec2 lowest(1.0f), highest(-1.0f);
  for (const render::ShadowVertex& v : vertices) {
    // The height is compared with the ground under each vertex itself: at x = 20 the slope is at 2
    // m, so y must lie between 2 and 2.1.
    EXPECT_GT(v.position.y, slope(v.position.x, v.position.z));
    EXPECT_LT(v.position.y, slope(v.position.x, v.position.z) + 0.1f) << "a hair above it";
    EXPECT_FLOAT_EQ(v.darkness, 0.4f);
    lowest = glm::min(lowest, v.ellipse);
    highest = glm::max(highest, v.ellipse);
  }
  EXPECT_EQ(lowest, glm::vec2(-1.0f));
  EXPECT_EQ(highest, glm::vec2(1.0f));
  for (const unsigned i : indices) EXPECT_LT(i, vertices.size());
  EXPECT_NEAR(vertices[1].position.x - vertices[0].position.x, 2.0f, 1e-4f)
      << "the small patch spans its length along +X";
}

}  // namespace
}  // namespace render_tests
