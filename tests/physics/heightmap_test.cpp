/*
 * Checks Heightmap on its own, without a World: how samples become heights, what positions off the
 * grid give, and which grids and PNG files are refused. Grids are passed in directly or go through
 * a temporary PNG that loadPng reads back. Refusals must arrive as PhysicsError with a message
 * that names the reason, and for files the path as well.
 */
#include "platform/physics/heightmap.h"

#include "platform/physics/physics_error.h"
#include "tools/make_terrain/gray16_png.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace physics {
namespace {

// Sections: temporary files, tests. 16-bit PNGs come from the terrain tool's encoder.

std::filesystem::path tempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) / ("hunt_physics_" + name);
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// can be read as soon as this returns. Binary mode keeps the bytes unchanged.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns an empty string if the file cannot be opened.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Heightmap, GridSamplesAreScaledAndPlaced) {
  // Samples run row by row, and a height is origin.y + sample * size's vertical part: 0.5 * 8 + 1
  // = 5. Three columns span two cells, so 4 m of width gives cells of 2 m, not 4 / 3.
  const Heightmap map(3, 2, {0.0f, 0.5f, 1.0f, 0.25f, 0.75f, 0.125f},
                      {{4.0f, 2.0f}, 8.0f, {10.0f, 1.0f, -3.0f}});
  EXPECT_EQ(map.cellSize(), glm::vec2(2.0f, 2.0f));
  // The minimum and maximum leave out origin.y: they are 0 and 8 although heightAt gives 1 to 9.
  EXPECT_FLOAT_EQ(map.minHeight(), 0.0f);
  EXPECT_FLOAT_EQ(map.maxHeight(), 8.0f);
  const float expected[2][3] = {{1.0f, 5.0f, 9.0f}, {3.0f, 7.0f, 2.0f}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_FLOAT_EQ(map.heightAt(10.0f + 2.0f * c, -3.0f + 2.0f * r), expected[r][c])
          << "column " << c << " row " << r;
    }
  }
}

TEST(Heightmap, OutsideTheTerrainTheNearestEdgeAnswers) {
  // The samples cover x and z from 0 to 2, and each sample has its own value, so an answer from
  // the wrong edge shows.
  const Heightmap map(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {{2.0f, 2.0f}, 1.0f, {0.0f, 0.0f, 0.0f}});
  struct Case {
    glm::vec2 outside;
    glm::vec2 edge;
  };
  // Each coordinate is clamped on its own: (9, 1.5) becomes (2, 1.5), and a point beyond a corner
  // gets that corner.
  const Case cases[] = {
      {{-5.0f, 0.5f}, {0.0f, 0.5f}}, {{9.0f, 1.5f}, {2.0f, 1.5f}},   {{0.3f, -1.0f}, {0.3f, 0.0f}},
      {{1.7f, 40.0f}, {1.7f, 2.0f}}, {{-1.0f, -1.0f}, {0.0f, 0.0f}}, {{3.0f, 3.0f}, {2.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(map.heightAt(c.outside.x, c.outside.y), map.heightAt(c.edge.x, c.edge.y))
        << c.outside.x << ", " << c.outside.y;
  }
  // NaN compares false with everything, so it can slip through a clamp and end up as an array
  // index. The expected answer is 0, the height of the first sample.
  EXPECT_FLOAT_EQ(map.heightAt(std::nanf(""), std::nanf("")), 0.0f);
}

TEST(Heightmap, BadGridsAreRejected) {
  struct Case {
    int columns;
    int rows;
    size_t samples;
    glm::vec2 size;
    const char* reason;
  };
  // Each case breaks one rule and keeps the others, so the reason cannot come from another check:
  // 1 x 4 does bring its 4 samples, and 4 x 0 its none.
  const Case cases[] = {
      {1, 4, 4, {1, 1}, "at least 2 x 2"},         {4, 0, 0, {1, 1}, "at least 2 x 2"},
      {3, 3, 8, {1, 1}, "needs 9 samples, got 8"}, {2, 2, 4, {0, 1}, "size must be positive"},
      {2, 2, 4, {1, -1}, "size must be positive"},
  };
  for (const Case& c : cases) {
    try {
      Heightmap(c.columns, c.rows, std::vector<float>(c.samples), {c.size, 1.0f, {}});
      // Reached only when the constructor did not throw.
      ADD_FAILURE() << "accepted " << c.columns << " x " << c.rows;
    } catch (const PhysicsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(Heightmap, Loads8BitPng) {
  const auto path = tempFile("gray8.png");
  // Steps of 51 are fifths of 255, so at a height of 10 the samples become 0, 2, 4, 6, 8 and 10.
  const unsigned char pixels[] = {0, 51, 102, 153, 204, 255};
  ASSERT_NE(stbi_write_png(path.c_str(), 3, 2, 1, pixels, 3), 0);
  const Heightmap map = Heightmap::loadPng(path, {{2.0f, 1.0f}, 10.0f, {0.0f, 5.0f, 0.0f}});
  ASSERT_EQ(map.columns(), 3);
  ASSERT_EQ(map.rows(), 2);
  for (int i = 0; i < 6; ++i) {
    // heights() leaves out the origin's 5 m, which heightAt below adds: 10 + 5 = 15.
    EXPECT_FLOAT_EQ(map.heights()[i], pixels[i] / 255.0f * 10.0f) << i;
  }
  EXPECT_FLOAT_EQ(map.heightAt(2.0f, 1.0f), 15.0f);  // the last pixel, white
}

TEST(Heightmap, Loads16BitPngAtFullPrecision) {
  const auto path = tempFile("gray16.png");
  // Neighbouring values at both ends, 0 and 1, 65534 and 65535, would merge if the loader went
  // through 8 bits.
  const std::vector<uint16_t> samples = {0, 1, 1000, 32768, 65534, 65535};
  writeBytes(path, terrain::encodeGray16Png(2, 3, samples));
  // A height of 65535 undoes the scaling to 0..1, so heights can be compared with the raw samples.
  // The tolerance leaves room for float rounding and is still far below one sample step.
  const Heightmap map = Heightmap::loadPng(path, {{1.0f, 2.0f}, 65535.0f, {}});
  ASSERT_EQ(map.columns(), 2);
  ASSERT_EQ(map.rows(), 3);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_NEAR(map.heights()[i], static_cast<float>(samples[i]), 1e-2f) << i;
  }
}

TEST(Heightmap, UnreadablePngNamesTheFileAndTheReason) {
  const auto truncated = tempFile("truncated.png");
  const auto garbage = tempFile("garbage.png");
  const auto tiny = tempFile("one_pixel.png");
  const auto missing = tempFile("no_such_heightmap.png");
  const unsigned char pixels[64 * 64] = {};
  ASSERT_NE(stbi_write_png(truncated.c_str(), 64, 64, 1, pixels, 64), 0);
  // The file is read in full before writeBytes reopens and empties it. Sixty bytes keep the PNG
  // signature and header, 33 bytes together, but not the whole image, so the failure comes from
  // the pixel data.
  writeBytes(truncated, readBytes(truncated).substr(0, 60));
  writeBytes(garbage, "this is not an image");
  // This file decodes without trouble and fails on the grid size instead, an error that must name
  // the file as well.
  ASSERT_NE(stbi_write_png(tiny.c_str(), 1, 1, 1, pixels, 1), 0);
  // Clears a leftover of that name; removing a file that is not there is no error.
  std::filesystem::remove(missing);

  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  const Case cases[] = {
      {missing, "cannot open: No such file"},
      {garbage, "cannot decode"},
      {truncated, "cannot decode"},
      {tiny, "at least 2 x 2"},
  };
  for (const Case& c : cases) {
    try {
      Heightmap::loadPng(c.path);
      ADD_FAILURE() << "loaded " << c.path;
    } catch (const PhysicsError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace physics
