/*
 * Turns a heightmap image into a shaded, height-coloured map picture. readHeightmap fills a
 * HeightGrid with metres, and drawRelief then walks the output pixels, mapping each to a
 * fractional grid position. There it samples the height and its slopes, works out one brightness
 * from sun, contour and frame, and multiplies the height colour by it. Nothing is shared between
 * calls; the grid passed in must hold at least one sample.
 */
#include "tools/make_maps/relief.h"

#include <algorithm>
#include <cmath>
#include <stb_image.h>
#include <stdexcept>

namespace maps {

namespace {

constexpr float kContourMetres = 2.0f;
// Slopes drawn steeper than they are, so the gentle hunting grounds read as relief.
constexpr float kExaggeration = 4.0f;
constexpr float kFrameShade = 0.55f;  // the dark rim that frames the map on its panel
constexpr int kFramePixels = 6;

struct Rgb {
  float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Meadow low down, then scrub, bare earth and pale rock on the tops; 0..1 of the map's range.
Rgb heightColour(float t) {
  static constexpr Rgb kStops[] = {
      {0.29f, 0.42f, 0.22f}, {0.45f, 0.53f, 0.28f}, {0.58f, 0.50f, 0.33f}, {0.80f, 0.76f, 0.66f}};
  constexpr int kLast = static_cast<int>(std::size(kStops)) - 1;
  // With four stops, t = 0.5 scales to 1.5: segment 1, blended halfway. At t = 1 the cap on i
  // keeps i + 1 inside the table, and the blend of 1 gives the last stop.
  const float scaled = std::clamp(t, 0.0f, 1.0f) * kLast;
  const int i = std::min(static_cast<int>(scaled), kLast - 1);
  return mix(kStops[i], kStops[i + 1], scaled - static_cast<float>(i));
}

// Sunlit slopes push colour times light above 1, so clamping must precede the narrowing cast or
// bright pixels would wrap to dark.
uint8_t byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

float HeightGrid::at(int x, int z) const {
  x = std::clamp(x, 0, width - 1);
  z = std::clamp(z, 0, length - 1);
  return heights[static_cast<size_t>(z) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

float HeightGrid::sample(float x, float z) const {
  // Floor, unlike a plain cast, rounds negatives down, so tx and tz stay within 0..1 left of or
  // above the grid too: x = -0.25 gives column -1 and tx = 0.75, and at() clamps both columns to
  // 0.
  const float fx = std::floor(x);
  const float fz = std::floor(z);
  const int ix = static_cast<int>(fx);
  const int iz = static_cast<int>(fz);
  const float tx = x - fx;
  const float tz = z - fz;
  const float top = at(ix, iz) + (at(ix + 1, iz) - at(ix, iz)) * tx;
  const float bottom = at(ix, iz + 1) + (at(ix + 1, iz + 1) - at(ix, iz + 1)) * tx;
  return top + (bottom - top) * tz;
}

HeightGrid readHeightmap(const std::string& path, float terrainSize, float heightRange) {
  int w = 0;
  int h = 0;
  int channels = 0;
  stbi_us* data = stbi_load_16(path.c_str(), &w, &h, &channels, 1);
  if (!data)
    throw std::runtime_error(path + ": not a readable heightmap: " + stbi_failure_reason());
  HeightGrid grid;
  grid.width = w;
  grid.length = h;
  // w samples span w - 1 gaps; the max avoids dividing by zero for a one-pixel-wide image.
  grid.metresPerSample = terrainSize / static_cast<float>(std::max(w - 1, 1));
  grid.heights.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (size_t i = 0; i < grid.heights.size(); ++i) {
    grid.heights[i] = static_cast<float>(data[i]) / 65535.0f * heightRange;
  }
  stbi_image_free(data);
  return grid;
}

float hillshade(float dhdx, float dhdz) {
  // The sun: from the north-west (-x, -z), 45 degrees above the horizon.
  const float s = std::sqrt(0.5f);
  // Already unit length (0.25 + 0.5 + 0.25 = 1), so only the normal's length has to be divided
  // out.
  const float sun[3] = {-s * s, s, -s * s};
  const float n[3] = {-dhdx, 1.0f, -dhdz};
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return std::max(0.0f, (n[0] * sun[0] + n[1] * sun[1] + n[2] * sun[2]) / len);
}

Picture drawRelief(const HeightGrid& grid, int width, int height, float metresPerPixel) {
  const auto [lowest, highest] = std::minmax_element(grid.heights.begin(), grid.heights.end());
  // At least 1 m, so a flat grid doesn't divide by zero below.
  const float range = std::max(*highest - *lowest, 1.0f);
  const float step = metresPerPixel / grid.metresPerSample;  // samples per pixel
  // Centres the picture on the grid. If the picture covers more than the grid, this goes negative
  // and the border samples repeat outwards.
  const float x0 = (static_cast<float>(grid.width - 1) - step * static_cast<float>(width)) / 2;
  const float z0 = (static_cast<float>(grid.length - 1) - step * static_cast<float>(height)) / 2;
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4)};
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      const float sx = x0 + step * (static_cast<float>(px) + 0.5f);
      const float sz = z0 + step * (static_cast<float>(py) + 0.5f);
      const float hgt = grid.sample(sx, sz);
      const float dhdx =
          (grid.sample(sx + step, sz) - grid.sample(sx - step, sz)) / (2.0f * metresPerPixel);
      const float dhdz =
          (grid.sample(sx, sz + step) - grid.sample(sx, sz - step)) / (2.0f * metresPerPixel);
      // Only the lighting uses exaggerated slopes; the contour test below needs the true ones.
      float light = 0.3f + 1.0f * hillshade(dhdx * kExaggeration, dhdz * kExaggeration);
      // A contour where a band boundary passes within half a pixel's rise.
      const float rise = std::max(std::abs(dhdx), std::abs(dhdz)) * metresPerPixel * 0.5f;
      // Distance to the nearest contour, in bands: 13.9 m is 6.95 bands, so 0.05 of a band, or 0.1
      // m, from the 14 m line. The 0.05 m minimum below keeps lines from vanishing on gentle
      // ground.
      const float toBand = std::abs(hgt / kContourMetres - std::round(hgt / kContourMetres));
      if (toBand * kContourMetres < std::max(rise, 0.05f)) light *= 0.8f;
      const int edge = std::min({px, py, width - 1 - px, height - 1 - py});
      if (edge < kFramePixels) light *= kFrameShade;
      const Rgb c = heightColour((hgt - *lowest) / range);
      uint8_t* out = &picture.rgba[(static_cast<size_t>(py) * static_cast<size_t>(width) +
                                    static_cast<size_t>(px)) *
                                   4];
      out[0] = byte(c.r * light);
      out[1] = byte(c.g * light);
      out[2] = byte(c.b * light);
      out[3] = 255;
    }
  }
  return picture;
}

}  // namespace maps
