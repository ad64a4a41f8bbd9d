// A terrain's heights from a recipe: rolling value-noise hills, mountains along the border that
// hide the edge, and flattened places (vantage points, the ground the animals stand on, and the
// ramps between them that keep the sight lines clear).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace terrain {

// A flat disc: level at the hills' height at its centre plus `raise`, blending back into the
// hills over `blend` metres outside `radius`.
struct FlatDisc {
  float x = 0.0f;  // world metres, the terrain's centre at 0
  float z = 0.0f;
  float radius = 10.0f;
  float blend = 20.0f;
  float raise = 0.0f;
};

// A straight ramp from disc `from` to disc `to`, linear between their levels, `halfWidth` wide
// on each side of the centre line before its blend.
struct Ramp {
  int from = 0;
  int to = 0;
  float halfWidth = 10.0f;
  float blend = 20.0f;
};

struct TerrainRecipe {
  uint32_t seed = 1;
  int samples = 97;           // per side, odd so the centre is a sample: 6.25 m cells
  float extent = 600.0f;      // metres per side
  float heightScale = 64.0f;  // metres of full white
  float baseHeight = 6.0f;    // metres of the lowest hills
  float hillHeight = 9.0f;    // metres from the lowest to the highest rolling hill
  float hillWavelength = 160.0f;
  float mountainHeight = 40.0f;  // metres added at the border
  float mountainStart = 210.0f;  // metres from the centre (on either axis) where they begin
  std::span<const FlatDisc> discs;
  std::span<const Ramp> ramps;
};

// Heights in metres, row-major, row index along +z, samples × samples values.
std::vector<float> buildHeights(const TerrainRecipe& recipe);

// The same heights as 16-bit samples of the heightmap (metres / heightScale, clamped to 0..1).
std::vector<uint16_t> toSamples(const std::vector<float>& heights, float heightScale);

}  // namespace terrain
