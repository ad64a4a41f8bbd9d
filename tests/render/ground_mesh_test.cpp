// The meshes of the ground's cover: the grass tufts around the eye, and water surfaces.
#include "platform/render/grass_mesh.h"
#include "platform/render/water_pass.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

// `columns` x `columns` samples 2 m apart, rising along x by `rise` metres a metre.
physics::Heightmap slope(float rise, int columns = 41) {
  std::vector<float> samples;
  for (int r = 0; r < columns; ++r) {
    // The sample depends on the column alone, so the ground is level along z. Dividing by 100
    // cancels the height scale below: with a rise of 0.1, column 20 holds 0.24, which is 24 m, 4 m
    // above column 0.
    for (int c = 0; c < columns; ++c) samples.push_back(0.2f + rise * 2.0f * c / 100.0f);
  }
  physics::HeightmapPlacement placement;
  // 41 samples have 40 gaps of 2 m between them, so the map is 80 m wide.
  placement.size = {2.0f * (columns - 1), 2.0f * (columns - 1)};
  placement.heightScale = 100.0f;
  return physics::Heightmap(columns, columns, samples, placement);
}

struct GrassCase {
  const char* name;
  float rise;       // metres a metre
  float eyeHeight;  // over the ground under the eye
  bool grows;
};

class GrassMesh : public testing::TestWithParam<GrassCase> {};

TEST_P(GrassMesh, TuftsStandOnTheGroundNearTheEyeAndBelowTheClearBand) {
  const GrassCase& c = GetParam();
  const physics::Heightmap map = slope(c.rise);
  // Half of the map's 80 m on each side puts the eye, at x = z = 0, over its middle.
  const glm::vec3 corner{-40.0f, 1.0f, -40.0f};
  // The map is asked in its own coordinates, so the corner is taken off x and z first and its
  // height added to the result.
  const auto ground = [&](float x, float z) {
    return corner.y + map.heightAt(x - corner.x, z - corner.z);
  };
  const render::GroundCover cover;
  const glm::vec3 eye{0.0f, ground(0.0f, 0.0f) + c.eyeHeight, 0.0f};
  const std::vector<render::TerrainVertex> grass = render::buildGrass(map, corner, cover, eye);
  ASSERT_EQ(grass.size() % 3, 0u);
  EXPECT_EQ(!grass.empty(), c.grows);
  // The tangent turns the clear angle into drop over distance, which the tips are compared with
  // below: a tip 1.5 m under the eye and 10 m away has -0.15, about 8.5 degrees down. The 0.2
  // degrees are slack for the comparison.
  const float clear = std::tan(glm::radians(cover.clearAngle - 0.2f));
  for (const render::TerrainVertex& v : grass) {
    const float along = glm::distance(glm::vec2(v.position.x, v.position.z), glm::vec2(0.0f));
    ASSERT_LE(along, cover.grassRadius + 0.2f);
    const float over = v.position.y - ground(v.position.x, v.position.z);
    // A height fraction of exactly 0 marks a root. Roots sit about 2 cm in the ground, with 3 cm
    // of tolerance, and every other vertex must stand above it.
    if (v.heightFraction == 0.0f) {
      EXPECT_NEAR(over, -0.02f, 0.03f) << "a root off the ground";
    } else {
      EXPECT_GT(over, 0.0f);
      EXPECT_LE(over, cover.grassHeight);
      EXPECT_LE((v.position.y - eye.y) / along, -clear) << "a tip in the clear band";
    }
  }
  // The same map, cover and eye must give equal vertices in the same order.
  EXPECT_EQ(grass, render::buildGrass(map, corner, cover, eye)) << "the same tufts every time";
}

// The steep case rises 0.8 m a metre, about 39 degrees, and shares its eye height with the first
// two, so the slope alone makes it bare.
INSTANTIATE_TEST_SUITE_P(Slopes, GrassMesh,
                         testing::Values(GrassCase{"FlatAtEyeHeight", 0.0f, 1.7f, true},
                                         GrassCase{"GentleSlope", 0.1f, 1.7f, true},
                                         GrassCase{"FlatFromAHighStand", 0.0f, 6.0f, true},
                                         GrassCase{"TooSteep", 0.8f, 1.7f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GrassMesh, NoCoverNoTufts) {
  const physics::Heightmap map = slope(0.0f);
  render::GroundCover cover;
  cover.grassDensity = 0.0f;
  EXPECT_TRUE(render::buildGrass(map, {-40, 0, -40}, cover, {0, 3, 0}).empty());
}

TEST(WaterMesh, AnUpFacingOvalInsideItsRectangleAtTheObject) {
  render::WaterSurface water;
  water.size = {52.0f, 0.0f, 40.0f};
  const glm::vec3 at{-45.0f, 7.7f, 20.0f};
  const std::vector<render::TerrainVertex> mesh =
      render::waterMesh(water, glm::translate(glm::mat4(1.0f), at));
  // Each shore point brings one triangle, with its three vertices written out.
  ASSERT_EQ(mesh.size(), static_cast<size_t>(render::kShorePoints) * 3);
  float widest = 0.0f;
  for (size_t i = 0; i < mesh.size(); i += 3) {
    const glm::vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    // The cross product points up when a, b, c run counter-clockwise seen from above.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces down";
    for (const glm::vec3& p : {a, b, c}) {
      EXPECT_FLOAT_EQ(p.y, at.y);
      // Dividing by half of the 52 by 40 size makes the oval a unit circle, so x * x + z * z is 1
      // on its rim.
      const float x = (p.x - at.x) / 26.0f, z = (p.z - at.z) / 20.0f;
      EXPECT_LE(x * x + z * z, 1.0f + 1e-4f) << "outside the oval";
      widest = std::max(widest, x * x + z * z);
    }
  }
  // The shore wanders in a little, not far.
  EXPECT_GT(widest, 0.6f);
}

}  // namespace
}  // namespace render_tests
