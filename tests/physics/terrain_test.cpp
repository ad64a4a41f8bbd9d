/*
 * Compares two answers to the same question: Heightmap::heightAt and rays or bodies meeting a
 * HeightfieldShape built from the same map. If they differ, things placed by height float above or
 * sink into the ground that physics sees. Random grids and points come from fixed seeds, so a
 * failure repeats. A rolling sphere and a scaled body cover contacts and scaling.
 */
#include "platform/physics/heightmap.h"
#include "platform/physics/world.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

namespace physics {
namespace {

// Gives 0 to 1, both ends included, in steps of a millionth. It uses the engine's raw numbers,
// which the C++ standard fixes, while the results of the standard distributions may differ between
// libraries.
float unit(std::mt19937& rng) {
  return static_cast<float>(rng() % 1000001) / 1000000.0f;
}

// The same seed gives the same grid, filled row by row.
std::vector<float> bumpyGrid(int columns, int rows, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<float> samples(static_cast<size_t>(columns) * rows);
  for (float& s : samples) s = unit(rng);
  return samples;
}

struct TerrainCase {
  const char* name;
  int columns;
  int rows;
  HeightmapPlacement placement;
};

// Cells are 1 x 1 m, then 2.5 x 3 m, then about 0.31 x 0.32 m under 25 m of height. Unequal
// columns and rows and a shifted origin expose swapped axes, which a square grid at zero would
// hide.
const TerrainCase kTerrains[] = {
    {"UnitCells", 9, 9, {{8.0f, 8.0f}, 1.0f, {0.0f, 0.0f, 0.0f}}},
    {"OffsetOblongCells", 17, 5, {{40.0f, 12.0f}, 6.0f, {-15.0f, 3.0f, 22.0f}}},
    {"SteepAndFine", 33, 29, {{10.0f, 9.0f}, 25.0f, {100.0f, -50.0f, -7.0f}}},
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const TerrainCase& terrain, std::ostream* out) {
  *out << terrain.name;
}

class TerrainHeight : public testing::TestWithParam<TerrainCase> {};

// A wrong triangle split or a flipped row order shows on a random grid as misses of up to the
// full height range.
TEST_P(TerrainHeight, AgreesWithADownwardRayEverywhere) {
  const TerrainCase& terrain = GetParam();
  const auto map =
      std::make_shared<Heightmap>(terrain.columns, terrain.rows,
                                  bumpyGrid(terrain.columns, terrain.rows, 42), terrain.placement);
  World world;
  const BodyId ground = world.addBody({.shape = HeightfieldShape{map}});
  const glm::vec3 origin = terrain.placement.origin;
  const glm::vec2 size = terrain.placement.size;
  // The map's maximum and minimum leave out the origin, so it is added to make the ray start above
  // and end below the terrain.
  const float top = origin.y + map->maxHeight() + 5.0f;
  const float bottom = origin.y + map->minHeight() - 5.0f;

  std::mt19937 rng(1234);
  std::vector<glm::vec2> points;
  for (int i = 0; i < 3000; ++i) {
    points.push_back({origin.x + size.x * unit(rng), origin.z + size.y * unit(rng)});
  }
  // Grid lines and cell diagonals, where neighbouring triangles meet.
  const glm::vec2 cell = map->cellSize();
  // Stops one short of the last column, because the diagonal points need a cell to the right of c.
  for (int c = 0; c + 1 < terrain.columns; ++c) {
    for (float f : {0.0f, 0.25f, 0.5f, 0.75f}) {
      // On the grid line of column c, at four depths; the 0.1 of a cell keeps the points off most
      // row lines, and 0.75 of the size plus that shift stays inside the map.
      points.push_back({origin.x + cell.x * c, origin.z + size.y * f + 0.1f * cell.y});
      // On the diagonal from (c, 1) to (c + 1, 0) in the first row of cells: f = 0.25 gives (c +
      // 0.25, 0.75).
      points.push_back({origin.x + cell.x * (c + f), origin.z + cell.y * (1.0f - f)});
    }
  }

  for (const glm::vec2 p : points) {
    const auto hit = world.raycast({p.x, top, p.y}, {p.x, bottom, p.y});
    ASSERT_TRUE(hit) << "no terrain under " << p.x << ", " << p.y;
    EXPECT_EQ(hit->body, ground);
    EXPECT_NEAR(hit->point.y, map->heightAt(p.x, p.y), 1e-3f) << "at " << p.x << ", " << p.y;
    // The normal must face up, towards the ray, and not out of the underside.
    EXPECT_GT(hit->normal.y, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, TerrainHeight, testing::ValuesIn(kTerrains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Terrain, SphereDroppedIntoABowlComesToRestOnTheSurface) {
  constexpr int kSide = 17;
  std::vector<float> bowl;
  for (int r = 0; r < kSide; ++r) {
    // Squared distance from the middle sample (8, 8), so 0 there and 128 in the corners. The
    // height factor of 0.02 makes that 2.56 m at most.
    for (int c = 0; c < kSide; ++c) bowl.push_back(float((c - 8) * (c - 8) + (r - 8) * (r - 8)));
  }
  const auto map = std::make_shared<Heightmap>(kSide, kSide, bowl,
                                               HeightmapPlacement{{32.0f, 32.0f}, 0.02f, {}});
  World world;
  const BodyId ground = world.addBody({.shape = HeightfieldShape{map}, .userData = 7});
  // With cells of 2 m the bottom lies at (16, 16). Starting 1 m and 1.5 m away from it makes the
  // ball land on a slope and roll.
  const BodyId ball = world.addBody({.shape = SphereShape{0.5f},
                                     .position = {15.0f, 4.0f, 17.5f},
                                     .mass = 2.0f,
                                     .friction = 0.8f,
                                     .userData = 8});
  int touches = 0;
  for (int frame = 0; frame < 600; ++frame) {
    world.step(1.0f / 60.0f);
    for (const Contact& c : world.contactsBegun()) {
      EXPECT_EQ(c.a, ground);
      EXPECT_EQ(c.b, ball);
      EXPECT_EQ(c.userDataA, 7u);
      EXPECT_EQ(c.userDataB, 8u);
      ++touches;
    }
  }
  // The ball crosses triangles while rolling, and moving from one to the next must not count as a
  // new touch.
  EXPECT_EQ(touches, 1);
  // The slope is gentle, so the ball may fall asleep anywhere in the bowl, but on its surface.
  const glm::vec3 rest = world.getTransform(ball).position;
  // On a slope the centre sits slightly more than one radius above the point straight below it;
  // the tolerance covers that difference.
  EXPECT_NEAR(rest.y, map->heightAt(rest.x, rest.z) + 0.5f, 0.05f);
}

TEST(Terrain, BodyScaleStretchesTheTerrain) {
  // These four samples lie in one plane, height = x + 2z, so the way a cell is split into
  // triangles does not matter here.
  const auto map = std::make_shared<Heightmap>(2, 2, std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f},
                                               HeightmapPlacement{{1.0f, 1.0f}, 1.0f, {}});
  World world;
  world.addBody({.shape = HeightfieldShape{map}, .scale = {10.0f, 2.0f, 10.0f}});
  for (const glm::vec2 p : {glm::vec2(7.0f, 4.0f), glm::vec2(2.5f, 1.0f), glm::vec2(9.0f, 9.5f)}) {
    const auto hit = world.raycast({p.x, 20.0f, p.y}, {p.x, -20.0f, p.y});
    ASSERT_TRUE(hit);
    // World positions are divided by the scale before the lookup and the height is multiplied: (7,
    // 4) becomes (0.7, 0.4), height 1.5, and 3 in the world.
    EXPECT_NEAR(hit->point.y, 2.0f * map->heightAt(p.x / 10.0f, p.y / 10.0f), 1e-3f);
  }
}

}  // namespace
}  // namespace physics
