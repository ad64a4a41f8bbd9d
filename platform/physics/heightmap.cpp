/*
 * Reads an image into a grid of heights and answers the height at points between the samples.
 * loadPng() brings pixels to the range 0 to 1, and the constructor checks the grid and multiplies
 * by the height scale. heightAt() then works in grid units, on the same two triangles per cell
 * that Bullet collides with. Bad files and bad grids are reported as PhysicsError.
 */
#include "platform/physics/heightmap.h"

#include "platform/physics/physics_error.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stb_image.h>

namespace physics {

namespace {

// Clamps v to [0, hi]; NaN goes to 0 so a bad coordinate can never index outside the grid.
float clampToGrid(float v, float hi) {
  return v > 0.0f ? std::min(v, hi) : 0.0f;
}

// Lets the unique_ptr close the file on every way out of loadPng(), including the throws.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct StbFree {
  void operator()(void* p) const { stbi_image_free(p); }
};

std::string describe(const std::string& path) {
  return "heightmap '" + path + "'";
}

}  // namespace

Heightmap::Heightmap(int columns, int rows, std::vector<float> samples,
                     const HeightmapPlacement& placement)
    : m_columns(columns), m_rows(rows), m_placement(placement), m_heights(std::move(samples)) {
  // Two samples each way make one cell, the least that heightAt() can interpolate in.
  if (columns < 2 || rows < 2) {
    throw PhysicsError("heightmap needs at least 2 x 2 samples, got " + std::to_string(columns) +
                       " x " + std::to_string(rows));
  }
  if (m_heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
    throw PhysicsError("heightmap of " + std::to_string(columns) + " x " + std::to_string(rows) +
                       " needs " + std::to_string(columns * rows) + " samples, got " +
                       std::to_string(m_heights.size()));
  }
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(placement.size.x > 0.0f) || !(placement.size.y > 0.0f)) {
    throw PhysicsError("heightmap size must be positive");
  }
  // Samples sit on the cell corners, so n columns span n - 1 cells: 5 columns over 100 m are 25 m
  // apart. The y of the cell size runs along z.
  m_cellSize = {placement.size.x / static_cast<float>(columns - 1),
                placement.size.y / static_cast<float>(rows - 1)};
  // Scaling comes before the search for the extremes, so a negative scale still leaves the minimum
  // below the maximum.
  for (float& h : m_heights) h *= placement.heightScale;
  const auto [lo, hi] = std::minmax_element(m_heights.begin(), m_heights.end());
  m_minHeight = *lo;
  m_maxHeight = *hi;
}

Heightmap Heightmap::loadPng(const std::string& path, const HeightmapPlacement& placement) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw PhysicsError(describe(path) + ": cannot open: " + std::strerror(errno));

  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<float> samples;
  // The test restores the file position, so the load that follows reads from the start. Deeper
  // images take their own path to keep their finer height steps.
  if (stbi_is_16_bit_from_file(file.get())) {
    // The last argument asks for a single channel, whatever number the file has.
    std::unique_ptr<stbi_us, StbFree> pixels(
        stbi_load_from_file_16(file.get(), &width, &height, &channels, 1));
    if (!pixels) throw PhysicsError(describe(path) + ": cannot decode: " + stbi_failure_reason());
    samples.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height);
    for (float& s : samples) s /= 65535.0f;
  } else {
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_file(file.get(), &width, &height, &channels, 1));
    if (!pixels) throw PhysicsError(describe(path) + ": cannot decode: " + stbi_failure_reason());
    samples.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height);
    for (float& s : samples) s /= 255.0f;
  }
  // The constructor does not know the file, so its errors, such as for an image one pixel wide,
  // get the path added here.
  try {
    return Heightmap(width, height, std::move(samples), placement);
  } catch (const PhysicsError& e) {
    throw PhysicsError(describe(path) + ": " + e.what());
  }
}

float Heightmap::heightAt(float x, float z) const {
  // From metres to grid units, clamped so that a point outside takes the height of the nearest
  // edge.
  const float gx = clampToGrid((x - m_placement.origin.x) / m_cellSize.x, m_columns - 1.0f);
  const float gz = clampToGrid((z - m_placement.origin.z) / m_cellSize.y, m_rows - 1.0f);
  // The cell index stops one short of the last sample so that c + 1 exists. With 5 columns, gx = 4
  // gives c = 3 and fx = 1, which is exactly the last sample.
  const int c = std::min(static_cast<int>(gx), m_columns - 2);
  const int r = std::min(static_cast<int>(gz), m_rows - 2);
  const float fx = gx - static_cast<float>(c);
  const float fz = gz - static_cast<float>(r);
  // The first digit steps along columns, the second along rows. For heights 0, 2, 4, 8 in this
  // order and fx = 0.75, fz = 0.5, the sum 1.25 picks the triangle at h11: 8 + 0.25 * (4 - 8) +
  // 0.5 * (2 - 8) = 4.
  const float h00 = heightAtSample(c, r);
  const float h10 = heightAtSample(c + 1, r);
  const float h01 = heightAtSample(c, r + 1);
  const float h11 = heightAtSample(c + 1, r + 1);
  // Bullet's default split runs from (c + 1, r) to (c, r + 1).
  const float h = fx + fz <= 1.0f ? h00 + fx * (h10 - h00) + fz * (h01 - h00)
                                  : h11 + (1.0f - fx) * (h01 - h11) + (1.0f - fz) * (h10 - h11);
  return m_placement.origin.y + h;
}

}  // namespace physics
