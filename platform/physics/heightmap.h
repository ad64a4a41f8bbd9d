#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace physics {

// Where a heightmap lies. Sample (column c, row r) sits at
// x = origin.x + c * size.x / (columns - 1), z = origin.z + r * size.y / (rows - 1),
// at height origin.y + value * heightScale.
struct HeightmapPlacement {
  glm::vec2 size{100.0f, 100.0f};  // world extent along x (size.x) and z (size.y), metres
  float heightScale = 1.0f;        // world height of a sample of 1 (full white in a PNG), metres
  glm::vec3 origin{0.0f};          // world position of sample (0, 0) at value 0
};

// A terrain height grid. heightAt interpolates on the same two triangles per cell as the Bullet
// heightfield built from it, so the height it answers is where a downward ray hits the terrain.
class Heightmap {
 public:
  // samples: columns * rows values, row-major (row index along z), each scaled by heightScale.
  // Throws PhysicsError for fewer than 2 columns or rows, a wrong sample count or a size that is
  // not positive.
  Heightmap(int columns, int rows, std::vector<float> samples,
            const HeightmapPlacement& placement = {});

  // Reads an 8- or 16-bit grayscale PNG (a colour image is reduced to its luminance); black is 0
  // and full white is 1. Image row 0 (the top) is row 0, at origin.z. Throws PhysicsError naming
  // the file and the reason when it is missing or cannot be decoded.
  static Heightmap loadPng(const std::string& path, const HeightmapPlacement& placement = {});

  // World height at world (x, z); outside the terrain the nearest edge point answers.
  float heightAt(float x, float z) const;

  int columns() const { return m_columns; }
  int rows() const { return m_rows; }
  const HeightmapPlacement& placement() const { return m_placement; }
  glm::vec2 cellSize() const { return m_cellSize; }

  // Heights above origin.y in metres (samples times heightScale), row-major.
  const std::vector<float>& heights() const { return m_heights; }
  float minHeight() const { return m_minHeight; }
  float maxHeight() const { return m_maxHeight; }

 private:
  float heightAtSample(int column, int row) const { return m_heights[row * m_columns + column]; }

  int m_columns;
  int m_rows;
  HeightmapPlacement m_placement;
  glm::vec2 m_cellSize;
  std::vector<float> m_heights;
  float m_minHeight;
  float m_maxHeight;
};

}  // namespace physics
