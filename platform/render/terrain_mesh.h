// The drawn surface of a terrain: the heightmap's grid as two flat-shaded triangles per cell,
// split as the physics heightfield splits them (from (c + 1, r) to (c, r + 1)) so the animals
// stand exactly on what is drawn. Each triangle is coloured by its slope and height band (grass
// low, dry grass higher, rock where steep) with a small fixed variation per cell, and carries its
// height in the terrain's range so the shader can lay snow on it.
//
// The triangles come in square blocks of cells (chunks), each a run of the vertex list with its
// bounds, so the renderer can leave out the blocks outside the view and draw the near ones first.
#pragma once

#include "platform/physics/heightmap.h"

#include <glm/vec3.hpp>
#include <vector>

namespace render {

struct TerrainVertex {
  glm::vec3 position;    // world
  glm::vec3 normal;      // the triangle's, pointing up
  glm::vec3 color;       // linear RGB
  float heightFraction;  // 0 at the terrain's lowest sample, 1 at its highest
  bool operator==(const TerrainVertex&) const = default;
};

// Cells along each side of a chunk: a few hundred triangles each, a few dozen chunks a level.
inline constexpr int kTerrainChunkCells = 16;

struct TerrainChunk {
  int first = 0;  // vertex index
  int count = 0;  // vertices
  glm::vec3 low{0.0f};
  glm::vec3 high{0.0f};
};

struct TerrainMesh {
  std::vector<TerrainVertex> vertices;  // three a triangle, chunk after chunk
  std::vector<TerrainChunk> chunks;
};

// `corner`: the world position of sample (0, 0) at height 0, the Terrain object's position.
TerrainMesh buildTerrainMesh(const physics::Heightmap& map, glm::vec3 corner);

// The colour of ground with this slope (1 - normal.y: 0 flat, 1 vertical) and height fraction.
glm::vec3 groundColor(float slope, float heightFraction);

}  // namespace render
