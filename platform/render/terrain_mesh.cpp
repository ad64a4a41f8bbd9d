/*
 * Turns a heightmap into world-space vertices grouped by chunk. buildTerrainMesh walks the chunks
 * and their cells, appendTriangle gives each triangle its normal, colour and height fractions, and
 * the chunk's bounds are then measured from the vertices just added. Nothing is shared between
 * calls, so the same map and corner give the same mesh.
 */
#include "platform/render/terrain_mesh.h"

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace render {

namespace {

// A fixed pseudo-random value in [-1, 1] per cell and triangle, so neighbouring facets differ a
// little and the low-poly surface reads as such.
float cellVariation(int column, int row, int half) {
  // Unsigned arithmetic wraps on overflow, which the hash relies on; the shifts then feed high
  // bits into the low 16 that are kept.
  uint32_t h = static_cast<uint32_t>(column) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u ^
               static_cast<uint32_t>(half) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // 0 to 65535 divided by 32767.5 gives 0 to 2, then -1 to 1.
  return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

void appendTriangle(std::vector<TerrainVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                    float low, float range, float variation) {
  glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const float centreHeight = (a.y + b.y + c.y) / 3.0f;
  // A level terrain has no range to divide by and counts as all lowest ground.
  const float fraction = range > 0.0f ? (centreHeight - low) / range : 0.0f;
  const glm::vec3 color = groundColor(1.0f - n.y, fraction) * (1.0f + 0.06f * variation);
  for (const glm::vec3& p : {a, b, c}) {
    // Each corner is averaged with the centre, which softens the spread within a facet: with low
    // 0, range 10 and corners at 0, 3 and 6, the fractions become 0.15, 0.3 and 0.45.
    const float f = range > 0.0f ? (p.y - low) / range : 0.0f;
    out.push_back({p, n, color, std::clamp(0.5f * (f + fraction), 0.0f, 1.0f)});
  }
}

}  // namespace

glm::vec3 groundColor(float slope, float heightFraction) {
  const glm::vec3 grass{0.23f, 0.36f, 0.14f};
  const glm::vec3 dryGrass{0.42f, 0.43f, 0.2f};
  const glm::vec3 rock{0.38f, 0.35f, 0.32f};
  const glm::vec3 ground = glm::mix(grass, dryGrass, glm::smoothstep(0.35f, 0.75f, heightFraction));
  // Rock starts at about 35 degrees and is complete near 49. At 45 degrees the slope is 0.29,
  // which gives roughly three quarters rock.
  return glm::mix(ground, rock, glm::smoothstep(0.18f, 0.35f, slope));
}

TerrainMesh buildTerrainMesh(const physics::Heightmap& map, glm::vec3 corner) {
  const int columns = map.columns();
  const int rows = map.rows();
  const glm::vec2 cell = map.cellSize();
  const glm::vec3 origin = corner + map.placement().origin;
  // The vertices are in world space, so the lowest height needs the origin added; in the range it
  // would cancel out.
  const float low = origin.y + map.minHeight();
  const float range = map.maxHeight() - map.minHeight();
  const std::vector<float>& heights = map.heights();
  const auto at = [&](int c, int r) {
    return origin + glm::vec3(static_cast<float>(c) * cell.x, heights[r * columns + c],
                              static_cast<float>(r) * cell.y);
  };

  TerrainMesh out;
  out.vertices.reserve(static_cast<size_t>(columns - 1) * (rows - 1) * 6);
  for (int r0 = 0; r0 + 1 < rows; r0 += kTerrainChunkCells) {
    for (int c0 = 0; c0 + 1 < columns; c0 += kTerrainChunkCells) {
      TerrainChunk chunk;
      chunk.first = static_cast<int>(out.vertices.size());
      for (int r = r0; r + 1 < rows && r < r0 + kTerrainChunkCells; ++r) {
        for (int c = c0; c + 1 < columns && c < c0 + kTerrainChunkCells; ++c) {
          const glm::vec3 p00 = at(c, r), p10 = at(c + 1, r);
          const glm::vec3 p01 = at(c, r + 1), p11 = at(c + 1, r + 1);
          // Both corner orders make the cross product point to +Y, as groundColor's slope needs.
          appendTriangle(out.vertices, p00, p01, p10, low, range, cellVariation(c, r, 0));
          appendTriangle(out.vertices, p10, p01, p11, low, range, cellVariation(c, r, 1));
        }
      }
      chunk.count = static_cast<int>(out.vertices.size()) - chunk.first;
      // The loop conditions give each chunk at least one cell, so this vertex exists. With 20
      // columns, the 19 cells split into blocks of 16 and 3.
      chunk.low = chunk.high = out.vertices[static_cast<size_t>(chunk.first)].position;
      for (size_t i = static_cast<size_t>(chunk.first); i < out.vertices.size(); ++i) {
        chunk.low = glm::min(chunk.low, out.vertices[i].position);
        chunk.high = glm::max(chunk.high, out.vertices[i].position);
      }
      out.chunks.push_back(chunk);
    }
  }
  return out;
}

}  // namespace render
