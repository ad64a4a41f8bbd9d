// The meshes the renderer draws: the unit shapes of the model parts and the terrain surface.
#include "platform/render/model_pass.h"
#include "platform/render/shape_mesh.h"
#include "platform/render/terrain_mesh.h"

#include <cmath>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

// Checks the triangles handed to the renderer against the geometry they stand for, on the CPU.
// Unit shapes must fill a cube of side 1 around the origin, the terrain mesh must lie on the
// surface that the physics heightmap reports, and its chunks must cover it without gaps. The last
// test follows one model part through its size, offset and transform into the matrices it is drawn
// with. Meshes are plain vertex lists, three vertices to a triangle.
struct ShapeCase {
  anim::ShapeKind kind;
  int triangles;
};

class UnitShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(UnitShape, FillsTheUnitCubeWithOutwardFacingTriangles) {
  const render::TriangleList mesh = render::unitShapeMesh(GetParam().kind);
  ASSERT_EQ(mesh.size(), static_cast<size_t>(GetParam().triangles) * 3);
  glm::vec3 low(1e9f), high(-1e9f);
  for (size_t i = 0; i < mesh.size(); i += 3) {
    const glm::vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
    // Convex shapes around the origin: a face winds outwards, away from the centre.
    EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    for (int k = 0; k < 3; ++k) {
      const render::MeshVertex& v = mesh[i + k];
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // A vertex normal leans the way its face looks: smoothing never turns one inside out.
      EXPECT_GT(glm::dot(v.normal, face), 0.5f) << "triangle " << i / 3;
    }
  }
  // Round shapes are polygons inside their circle: they may fall a little short of it.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LE(high[axis], 0.5f + 1e-5f) << axis;
    EXPECT_GE(high[axis], 0.47f) << axis;
    EXPECT_GE(low[axis], -0.5f - 1e-5f) << axis;
    EXPECT_LE(low[axis], -0.47f) << axis;
  }
  EXPECT_FLOAT_EQ(high.y, 0.5f) << "the top";
  EXPECT_FLOAT_EQ(low.y, -0.5f) << "the bottom";
}

// Each vertex's normal is the true surface's there: boxes and the caps of cylinders and cones
// are flat, ellipsoids and the sides of cylinders and cones are smooth, so a round part shades
// without facets and the same point on two neighbouring triangles has one normal.
TEST_P(UnitShape, NormalsAreThoseOfTheTrueSurface) {
  const render::TriangleList mesh = render::unitShapeMesh(GetParam().kind);
  for (const render::MeshVertex& v : mesh) {
    const glm::vec3 p = v.position;
    const bool cap = std::abs(std::abs(v.normal.y) - 1.0f) < 1e-5f;
    glm::vec3 expected;
    switch (GetParam().kind) {
      case anim::ShapeKind::Ellipsoid:
        expected = glm::normalize(p);
        break;
      case anim::ShapeKind::Cylinder:
        expected = cap ? glm::vec3(0, v.normal.y, 0) : glm::normalize(glm::vec3(p.x, 0, p.z));
        break;
      case anim::ShapeKind::Cone:
        if (cap) {
          expected = {0, -1, 0};
        } else if (p.y < 0.49f) {
          // The side leans back by the slope: half a unit of radius per unit of height.
          expected = glm::normalize(glm::vec3(p.x, 0.25f, p.z));
        } else {
          continue;  // the apex has no single normal
        }
        break;
      default:
        continue;  // a box's faces: checked above
    }
    EXPECT_NEAR(glm::distance(v.normal, expected), 0.0f, 1e-4f)
        << p.x << ", " << p.y << ", " << p.z;
  }
}

// A box has 6 faces of 2 triangles. Each segment of an ellipsoid has 2 per ring, but 1 in the two
// rings at the poles, hence 2 * rings - 2. A cylinder segment has 2 on the side and 1 on each cap;
// a cone segment has 1 on the side and 1 on the base.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, UnitShape,
    testing::Values(ShapeCase{anim::ShapeKind::Box, 12},
                    ShapeCase{anim::ShapeKind::Ellipsoid,
                              render::kRoundSegments*(2 * render::kEllipsoidRings - 2)},
                    ShapeCase{anim::ShapeKind::Cylinder, render::kRoundSegments * 4},
                    ShapeCase{anim::ShapeKind::Cone, render::kRoundSegments * 2}),
    [](const testing::TestParamInfo<ShapeCase>& info) {
      return std::string(anim::shapeKindName(info.param.kind));
    });

TEST(UnitShape, NoneHasNoMesh) {
  EXPECT_TRUE(render::unitShapeMesh(anim::ShapeKind::None).empty());
}

// A small, uneven heightmap: 5 columns, 4 rows.
physics::Heightmap bumpyMap() {
  std::vector<float> samples{0.0f, 0.2f, 0.9f, 0.4f, 0.1f,  //
                             0.3f, 0.7f, 0.1f, 0.0f, 0.6f,  //
                             1.0f, 0.5f, 0.2f, 0.8f, 0.3f,  //
                             0.2f, 0.0f, 0.4f, 0.9f, 0.5f};
  physics::HeightmapPlacement placement;
  // Four cells across and three deep make each cell 10 x 10.
  placement.size = {40.0f, 30.0f};
  placement.heightScale = 12.0f;
  return physics::Heightmap(5, 4, samples, placement);
}

TEST(TerrainMesh, TwoUpFacingTrianglesPerCellLyingOnThePhysicsSurface) {
  const physics::Heightmap map = bumpyMap();
  // No component is zero, so an offset forgotten on any axis shows up.
  const glm::vec3 corner{-20.0f, 3.0f, 5.0f};
  const std::vector<render::TerrainVertex> mesh = render::buildTerrainMesh(map, corner).vertices;
  ASSERT_EQ(mesh.size(), size_t{4 * 3 * 2 * 3});
  for (size_t i = 0; i < mesh.size(); i += 3) {
    const glm::vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    EXPECT_GT(mesh[i].normal.y, 0.0f) << "triangle " << i / 3;
    // The centroid and each edge's midpoint are where the physics heightfield says.
    for (const glm::vec3& p :
         {(a + b + c) / 3.0f, (a + b) * 0.5f, (b + c) * 0.5f, (a + c) * 0.5f}) {
      // heightAt takes positions measured from the terrain's corner, hence the subtraction. The
      // midpoints also catch a cell split along the wrong diagonal: in the first cell (0, 0.2 /
      // 0.3, 0.7) one diagonal's middle is at 0.35 * 12 = 4.2, the other's at 0.25 * 12 = 3.0.
      EXPECT_NEAR(p.y, corner.y + map.heightAt(p.x - corner.x, p.z - corner.z), 1e-4f)
          << "triangle " << i / 3 << " at " << p.x << ", " << p.z;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(mesh[i + k].heightFraction, 0.0f);
      EXPECT_LE(mesh[i + k].heightFraction, 1.0f);
    }
  }
  // Exact because the first sample is 0, so the first vertex gets no height of its own.
  EXPECT_EQ(mesh.front().position, corner);
}

// A heightmap of `columns` x `rows` samples rising in a slope and a ripple.
physics::Heightmap rollingMap(int columns, int rows) {
  std::vector<float> samples;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The result lies between 0.2 and 0.8 + 0.002 * r, so samples stay within 0..1 up to row
      // 100.
      samples.push_back(0.5f + 0.3f * std::sin(0.4f * c) * std::cos(0.3f * r) + 0.002f * r);
    }
  }
  physics::HeightmapPlacement placement;
  placement.size = {static_cast<float>(columns - 1) * 4.0f, static_cast<float>(rows - 1) * 5.0f};
  placement.heightScale = 30.0f;
  return physics::Heightmap(columns, rows, samples, placement);
}

TEST(TerrainMesh, ChunksSplitTheTrianglesIntoBlocksThatBoundThem) {
  // Neither side a whole number of chunks: the last chunks of each row and column are narrower.
  const int columns = 2 * render::kTerrainChunkCells + 6, rows = render::kTerrainChunkCells + 4;
  const physics::Heightmap map = rollingMap(columns, rows);
  const render::TerrainMesh mesh = render::buildTerrainMesh(map, {10.0f, -2.0f, 7.0f});
  ASSERT_EQ(mesh.vertices.size(), size_t{(columns - 1) * (rows - 1) * 6});
  ASSERT_EQ(mesh.chunks.size(), size_t{3 * 2});
  int next = 0;
  for (const render::TerrainChunk& chunk : mesh.chunks) {
    // Each range must start where the last one ended; with the final check on `next`, no vertex is
    // left out or drawn twice.
    EXPECT_EQ(chunk.first, next) << "the chunks follow one another";
    EXPECT_GT(chunk.count, 0);
    EXPECT_EQ(chunk.count % 3, 0);
    next = chunk.first + chunk.count;
    for (int i = chunk.first; i < chunk.first + chunk.count; ++i) {
      const glm::vec3 p = mesh.vertices[static_cast<size_t>(i)].position;
      // No tolerance here: a chunk is judged by its box, so a vertex outside it could vanish while
      // still in view.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, chunk.low)) &&
                  glm::all(glm::lessThanEqual(p, chunk.high)))
          << "vertex " << i << " outside its chunk";
    }
    const glm::vec3 extent = chunk.high - chunk.low;
    // Cells are 4 wide and 5 deep in rollingMap. Without this limit, boxes as large as the whole
    // terrain would pass the check above.
    EXPECT_LE(extent.x, render::kTerrainChunkCells * 4.0f + 1e-3f);
    EXPECT_LE(extent.z, render::kTerrainChunkCells * 5.0f + 1e-3f);
  }
  EXPECT_EQ(next, static_cast<int>(mesh.vertices.size())) << "every triangle is in a chunk";
}

TEST(TerrainMesh, GroundIsGrassWhenFlatAndRockWhenSteep) {
  const glm::vec3 flat = render::groundColor(0.0f, 0.1f);
  // Only the first argument differs from the flat case, so it alone must turn the green to grey.
  const glm::vec3 steep = render::groundColor(0.6f, 0.1f);
  EXPECT_GT(flat.g, flat.r) << "green grass";
  EXPECT_GT(flat.g, flat.b);
  EXPECT_NEAR(steep.r, steep.g, 0.05f) << "grey rock";
  EXPECT_NEAR(steep.g, steep.b, 0.05f);
}

TEST(PartInstance, PlacesTheUnitShapeAtTheOffsetWithTheSizeInThePartsSpace) {
  engine::GameObject object("Leg");
  object.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
  object.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  anim::ModelPart* added = object.addComponent<anim::ModelPart>();
  added->shape = anim::ShapeKind::Box;
  // Three different sizes, so that swapped axes give a wrong position.
  added->size = {0.2f, 0.6f, 0.4f};
  added->offset = {0.0f, -0.3f, 0.5f};
  added->color = {0.5f, 0.25f, 0.125f, 1.0f};
  render::PartInstance instance;
  ASSERT_TRUE(render::partInstance(*added, instance));
  // The unit cube's +Z face centre is the part's offset plus half its depth, turned by the yaw.
  const glm::vec3 front = glm::vec3(instance.model * glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
  EXPECT_NEAR(front.x, 1.0f + 0.7f, 1e-5f);
  EXPECT_NEAR(front.y, 2.0f - 0.3f, 1e-5f);
  EXPECT_NEAR(front.z, 3.0f, 1e-5f);
  // Normals stay perpendicular to the scaled faces: the +Z face's normal turns to +X.
  const glm::vec3 n = glm::normalize(instance.normalMatrix * glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(n.x, 1.0f, 1e-5f);
  EXPECT_EQ(instance.color, glm::vec4(0.5f, 0.25f, 0.125f, 1.0f));

  // A zero size flattens the model matrix, which then has no inverse to derive normals from.
  added->size = {0.0f, 1.0f, 1.0f};
  EXPECT_FALSE(render::partInstance(*added, instance)) << "a flat part draws nothing";
}

}  // namespace
}  // namespace render_tests
