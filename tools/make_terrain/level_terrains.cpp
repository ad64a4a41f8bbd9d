#include "tools/make_terrain/level_terrains.h"

namespace terrain {

namespace {

// Every level: vantage discs raised 2 m above their hills, animal grounds level with theirs.
constexpr float kVantageRadius = 10.0f;
constexpr float kVantageRaise = 2.0f;
constexpr float kGroundBlend = 35.0f;
constexpr float kRampHalfWidth = 30.0f;
constexpr float kRampBlend = 25.0f;

constexpr FlatDisc vantage(float x, float z) {
  return {x, z, kVantageRadius, 20.0f, kVantageRaise};
}
constexpr FlatDisc ground(float x, float z, float radius, float raise = 0.0f) {
  return {x, z, radius, kGroundBlend, raise};
}
constexpr Ramp ramp(int from, int to) {
  return {from, to, kRampHalfWidth, kRampBlend};
}

// Night wolves and boars: the player's start looks north over one meadow.
constexpr std::array kLevel1Discs{vantage(0, -80), ground(0, 30, 55)};
constexpr std::array kLevel1Ramps{ramp(0, 1)};

// Rabbits on the meadow, eagles above it.
constexpr std::array kLevel2Discs{vantage(0, -90), ground(0, 10, 55)};
constexpr std::array kLevel2Ramps{ramp(0, 1)};

// The duck pond to the north-west, the stag meadow to the north-east, both seen from the start.
constexpr std::array kLevel3Discs{vantage(0, -80), ground(-45, 20, 35, -1.0f), ground(50, 35, 40)};
constexpr std::array kLevel3Ramps{ramp(0, 1), ramp(0, 2)};

// Wolves in the west, boars in the east, eagles over the northern ground from two points.
constexpr std::array kLevel4Discs{vantage(-170, -50),  ground(-170, 40, 40), vantage(150, -55),
                                  ground(150, 40, 40), vantage(-40, 30),     vantage(40, 20),
                                  ground(0, 140, 50)};
constexpr std::array kLevel4Ramps{ramp(0, 1), ramp(2, 3), ramp(4, 6), ramp(5, 6)};

// The stag meadow seen from the south-west and the south-east; the rabbit field in the south-west
// corner seen from the south and from the west.
constexpr std::array kLevel5Discs{vantage(-60, -40),   vantage(70, -30),    ground(0, 60, 45),
                                  vantage(-120, -200), vantage(-200, -120), ground(-120, -120, 40)};
constexpr std::array kLevel5Ramps{ramp(0, 2), ramp(1, 2), ramp(3, 5), ramp(4, 5)};

// Snow: stags in the west, wolves in the east.
constexpr std::array kLevel6Discs{vantage(-80, -40), ground(-80, 60, 40), vantage(110, -60),
                                  ground(110, 40, 40)};
constexpr std::array kLevel6Ramps{ramp(0, 1), ramp(2, 3)};

// The campaign's open field: stags, lions and rabbits on one wide meadow north of the start.
constexpr std::array kLevel8Discs{vantage(0, -80), ground(0, 30, 60)};
constexpr std::array kLevel8Ramps{ramp(0, 1)};

// The campaign's snow field: stags, lions and bears on one wide hollow north of the start.
constexpr std::array kLevel9Discs{vantage(0, -80), ground(0, 30, 60)};
constexpr std::array kLevel9Ramps{ramp(0, 1)};

TerrainRecipe recipe(uint32_t seed, std::span<const FlatDisc> discs, std::span<const Ramp> ramps,
                     float mountainHeight = 40.0f) {
  TerrainRecipe r;
  r.seed = seed;
  r.mountainHeight = mountainHeight;
  r.discs = discs;
  r.ramps = ramps;
  return r;
}

}  // namespace

const std::array<LevelTerrain, 8>& levelTerrains() {
  static const std::array<LevelTerrain, 8> levels{{
      {"level1.png", recipe(11, kLevel1Discs, kLevel1Ramps)},
      {"level2.png", recipe(12, kLevel2Discs, kLevel2Ramps)},
      {"level3.png", recipe(13, kLevel3Discs, kLevel3Ramps)},
      {"level4.png", recipe(14, kLevel4Discs, kLevel4Ramps)},
      {"level5.png", recipe(15, kLevel5Discs, kLevel5Ramps)},
      {"level6.png", recipe(16, kLevel6Discs, kLevel6Ramps, 50.0f)},
      {"level8.png", recipe(18, kLevel8Discs, kLevel8Ramps)},
      {"level9.png", recipe(19, kLevel9Discs, kLevel9Ramps, 50.0f)},
  }};
  return levels;
}

}  // namespace terrain
