/*
 * Fills a square RGBA image with four layers of tiling value noise and encodes it as PNG bytes in
 * memory. Each pixel centre is mapped to the unit square, where layered() sums octaves of
 * tiledNoise() and toByte() stretches the sum into a channel. The noise comes from hashing lattice
 * coordinates with a seed, so nothing is kept between calls. The encoder must get the same size
 * the pixels were built with.
 */
#include "tools/make_terrain/detail_texture.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stb_image_write.h>

namespace terrain {

namespace {

// Keeps the low 24 bits of the hash, which a float holds exactly, so both 0 and 1 can occur.
float lattice(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h = (h ^ (h >> 13)) * 0x297A2D39u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Value noise in [0, 1] on a lattice of `period` cells across the unit square, wrapping so the
// texture tiles.
float tiledNoise(float u, float v, int period, uint32_t seed) {
  const float x = u * static_cast<float>(period);
  const float y = v * static_cast<float>(period);
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  float tx = x - static_cast<float>(ix);
  float ty = y - static_cast<float>(iy);
  // Smoothstep has zero slope at 0 and 1, so neighbouring cells meet without a crease.
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const auto at = [&](int cx, int cy) {
    // With period 4, cell 4 wraps to 0 and -1 to 3; the second remainder is needed because % keeps
    // the sign.
    return lattice(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  const float a = glm::mix(at(ix, iy), at(ix + 1, iy), tx);
  const float b = glm::mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
  return glm::mix(a, b, ty);
}

// Octaves from `period` doubling `octaves` times, each at half the weight; in [0, 1].
float layered(float u, float v, int period, int octaves, uint32_t seed) {
  float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    // Doubling keeps the period whole, so every octave still tiles; the seed step keeps octaves
    // from sharing lattice values.
    sum += amplitude * tiledNoise(u, v, period << o, seed + static_cast<uint32_t>(o) * 7919u);
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

// Spreads a sum of octaves (which bunches around 0.5) back over most of 0..1.
uint8_t toByte(float value, float contrast) {
  const float v = std::clamp(0.5f + (value - 0.5f) * contrast, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

void appendTo(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::vector<uint8_t> buildDetailTexture(int size, uint32_t seed) {
  std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      const float grain = layered(u, v, 64, 2, seed);
      const float patches = layered(u, v, 4, 4, seed + 1000u);
      // Folds the noise at its middle: 0.5 gives 1, while 0.75 gives 0.5, which squaring below
      // lowers to 0.25, thinning the ridges.
      const float ridges = 1.0f - std::abs(2.0f * layered(u, v, 8, 3, seed + 2000u) - 1.0f);
      const float broad = layered(u, v, 2, 3, seed + 3000u);
      uint8_t* p = &out[(static_cast<size_t>(y) * static_cast<size_t>(size) + x) * 4];
      p[0] = toByte(grain, 2.2f);
      p[1] = toByte(patches, 2.4f);
      p[2] = toByte(ridges * ridges, 1.3f);
      p[3] = toByte(broad, 2.4f);
    }
  }
  return out;
}

std::string encodeDetailPng(int size, const std::vector<uint8_t>& rgba) {
  std::string bytes;
  stbi_write_png_to_func(appendTo, &bytes, size, size, 4, rgba.data(), size * 4);
  return bytes;
}

}  // namespace terrain
