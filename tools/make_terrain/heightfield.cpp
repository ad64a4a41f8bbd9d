/*
 * Computes a square grid of heights in metres and, as a separate step, scales heights to 16 bits.
 * The level of each disc is fixed first, from the untouched hills and mountains at its centre.
 * Each grid point then starts from that same natural height, is pulled towards the ramps and last
 * towards the discs. Nothing is random at run time: noise comes from hashing lattice coordinates
 * with the seed.
 */
#include "tools/make_terrain/heightfield.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace terrain {

namespace {

// Integer hash of a lattice point: the same recipe always gives the same hills.
float latticeValue(int x, int z, uint32_t seed) {
  // Unsigned arithmetic wraps, so negative coordinates hash as predictably as positive ones.
  uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  h ^= static_cast<uint32_t>(z) * 0xC2B2AE3Du;
  h = (h ^ (h >> 13)) * 0x297A2D39u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float smooth(float t) {
  // The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
  return t * t * (3.0f - 2.0f * t);
}

// Value noise in [0, 1] with a lattice spacing of 1.
float valueNoise(float x, float z, uint32_t seed) {
  // Floor, not a cast, which would round towards zero: -0.3 belongs to cell -1 at 0.7 of its
  // width.
  const float fx = std::floor(x);
  const float fz = std::floor(z);
  const int ix = static_cast<int>(fx);
  const int iz = static_cast<int>(fz);
  const float tx = smooth(x - fx);
  const float tz = smooth(z - fz);
  const float a = glm::mix(latticeValue(ix, iz, seed), latticeValue(ix + 1, iz, seed), tx);
  const float b = glm::mix(latticeValue(ix, iz + 1, seed), latticeValue(ix + 1, iz + 1, seed), tx);
  return glm::mix(a, b, tz);
}

// Four octaves, each half the wavelength and amplitude of the one before; result in [0, 1].
float hills(float x, float z, float wavelength, uint32_t seed) {
  float sum = 0.0f;
  float weight = 0.0f;
  float amplitude = 1.0f;
  float frequency = 1.0f / wavelength;
  for (uint32_t octave = 0; octave < 4; ++octave) {
    sum += amplitude * valueNoise(x * frequency, z * frequency, seed + octave * 7919u);
    weight += amplitude;
    amplitude *= 0.5f;
    frequency *= 2.0f;
  }
  // The weights add up to 1.875, and dividing by them brings the sum back to [0, 1].
  return sum / weight;
}

// 1 inside `inner`, falling smoothly to 0 at `inner + blend`.
float falloff(float distance, float inner, float blend) {
  if (distance <= inner) return 1.0f;
  // With a blend of 0 one of the two tests always returns, so the division below is never by zero.
  if (distance >= inner + blend) return 0.0f;
  return 1.0f - smooth((distance - inner) / blend);
}

float naturalHeight(const TerrainRecipe& r, float x, float z) {
  float h = r.baseHeight + r.hillHeight * hills(x, z, r.hillWavelength, r.seed);
  // The larger axis distance makes the mountains follow the square edge. With the default recipe,
  // x = 255 and z = 0 lie halfway from 210 to 300, so rise is 0.5 and the mountains add 11 to 20
  // m.
  const float border = std::max(std::abs(x), std::abs(z));
  const float rise = 1.0f - falloff(border, r.mountainStart, 0.5f * r.extent - r.mountainStart);
  const float peaks = 0.55f + 0.45f * hills(x, z, 0.5f * r.hillWavelength, r.seed + 101u);
  return h + r.mountainHeight * rise * peaks;
}

}  // namespace

std::vector<float> buildHeights(const TerrainRecipe& r) {
  const int n = r.samples;
  // Needs at least 2 samples per side. 97 samples over 600 m are 6.25 m apart, from -300 to 300
  // with column 48 at 0.
  const float cell = r.extent / static_cast<float>(n - 1);
  const float half = 0.5f * r.extent;

  // Same order as the discs, so a ramp's disc numbers index both.
  std::vector<float> levels;
  for (const FlatDisc& d : r.discs) levels.push_back(naturalHeight(r, d.x, d.z) + d.raise);

  std::vector<float> out(static_cast<size_t>(n) * static_cast<size_t>(n));
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const glm::vec2 p{-half + static_cast<float>(col) * cell,
                        -half + static_cast<float>(row) * cell};
      float h = naturalHeight(r, p.x, p.y);
      // Ramps first, so each disc is exactly level where the ramps meet it.
      for (const Ramp& ramp : r.ramps) {
        const FlatDisc& a = r.discs[static_cast<size_t>(ramp.from)];
        const FlatDisc& b = r.discs[static_cast<size_t>(ramp.to)];
        const glm::vec2 pa{a.x, a.z};
        const glm::vec2 ab = glm::vec2{b.x, b.z} - pa;
        // Nearest point on the centre line, clamped to its ends; the two disc centres must differ.
        // From (0, 0) to (100, 0), the point (25, 20) gets t = 0.25 and distance 20. Between
        // levels 10 and 18 the target is 12, and a half width of 10 with a blend of 20 moves h
        // halfway there.
        const float t = glm::clamp(glm::dot(p - pa, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const float distance = glm::length(p - (pa + t * ab));
        const float target = glm::mix(levels[static_cast<size_t>(ramp.from)],
                                      levels[static_cast<size_t>(ramp.to)], t);
        h = glm::mix(h, target, falloff(distance, ramp.halfWidth, ramp.blend));
      }
      // Where discs overlap, the later one has the last word.
      for (size_t i = 0; i < r.discs.size(); ++i) {
        const FlatDisc& d = r.discs[i];
        const float distance = glm::length(p - glm::vec2{d.x, d.z});
        h = glm::mix(h, levels[i], falloff(distance, d.radius, d.blend));
      }
      out[static_cast<size_t>(row) * static_cast<size_t>(n) + static_cast<size_t>(col)] = h;
    }
  }
  return out;
}

std::vector<uint16_t> toSamples(const std::vector<float>& heights, float heightScale) {
  std::vector<uint16_t> out;
  out.reserve(heights.size());
  for (float h : heights) {
    // At a scale of 64 m, 16 m becomes 16384, and 80 m is cut to 65535.
    const float v = std::clamp(h / heightScale, 0.0f, 1.0f);
    out.push_back(static_cast<uint16_t>(std::lround(v * 65535.0f)));
  }
  return out;
}

}  // namespace terrain
