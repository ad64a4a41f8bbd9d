// The level-selection maps: a shaded relief of a level scene's heightmap, coloured by height,
// with contour lines, as an 8-bit RGBA picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maps {

// A heightmap's samples as heights in metres, row-major, north (row 0) at the top.
struct HeightGrid {
  int width = 0;
  int length = 0;
  float metresPerSample = 1.0f;
  std::vector<float> heights;

  float at(int x, int z) const;
  // Bilinear between samples; coordinates in samples, clamped to the grid.
  float sample(float x, float z) const;
};

// Reads a 16-bit grayscale heightmap whose full range spans `heightRange` metres over a terrain
// `terrainSize` metres square. Throws std::runtime_error naming the file when it cannot.
HeightGrid readHeightmap(const std::string& path, float terrainSize, float heightRange);

// How bright a slope of gradient (dh/dx, dh/dz) is under a sun from the north-west, 45 degrees
// up: 1 for a slope facing the sun square on, about 0.71 on flat ground, 0 turned away from it.
float hillshade(float dhdx, float dhdz);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom
};

// The map of the grid's central part, `width` × `height` pixels, each pixel `metresPerPixel`.
Picture drawRelief(const HeightGrid& grid, int width, int height, float metresPerPixel);

}  // namespace maps
