// The level terrains: the committed heightmaps, the ground's detail texture and the levels' rocks
// and bushes are what their recipes make, every prop stands on the game's ground, the 16-bit PNG
// encoder writes images a decoder reads back exactly, and the flattened places are level.
#include "platform/engine/assets.h"
#include "platform/physics/heightmap.h"
#include "tools/make_terrain/detail_texture.h"
#include "tools/make_terrain/gray16_png.h"
#include "tools/make_terrain/ground_props.h"
#include "tools/make_terrain/heightfield.h"
#include "tools/make_terrain/level_terrains.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stb_image.h>

namespace level_setup_tests {
namespace {

// Rebuilds the terrain assets in memory from their recipes and compares them byte for byte with
// the committed files, so a changed recipe or an edited asset fails until the tools are run again.
// Props go one step further: the committed heightmap is loaded through the physics code and asked
// for the height under each prop. The other tests read no asset: stb_image decodes what the PNG
// encoder wrote, and a small recipe built in the test probes discs and ramps.
constexpr size_t kMaxHeightmapBytes = 300 * 1024;

// Binary mode keeps line-ending translation from altering PNG bytes. A file that cannot be opened
// yields an empty string, so it shows up as a mismatch with its recipe, not as a read error.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TerrainHeightmaps, TheCommittedFilesAreWhatTheirRecipesMake) {
  const std::filesystem::path dir = engine::Assets::defaultRoot() / "textures" / "terrain";
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const terrain::TerrainRecipe& r = level.recipe;
    const std::string made = terrain::encodeGray16Png(
        r.samples, r.samples, terrain::toSamples(terrain::buildHeights(r), r.heightScale));
    const std::string committed = readBytes(dir / level.file);
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    EXPECT_TRUE(committed == made) << level.file << " differs from its recipe: run make_terrain";
    EXPECT_LE(committed.size(), kMaxHeightmapBytes) << level.file;
  }
}

TEST(TerrainHeightmaps, TheDetailTextureIsWhatItsRecipeMakesAndTilesSeamlessly) {
  const std::filesystem::path file =
      engine::Assets::defaultRoot() / "textures" / "terrain" / terrain::kDetailFile;
  const int n = terrain::kDetailSize;
  const std::vector<uint8_t> rgba = terrain::buildDetailTexture(n, terrain::kDetailSeed);
  EXPECT_TRUE(readBytes(file) == terrain::encodeDetailPng(n, rgba))
      << file << " differs from its recipe: run make_terrain";
  // Across the wrap the layers change no more than between any two neighbouring texels, and
  // each layer uses most of its range (a flat layer would add no detail).
  const auto at = [&](int x, int y, int channel) {
    // Texels are row-major with four interleaved bytes: were n 8, at(1, 2, 3) would read index (2
    // * 8 + 1) * 4 + 3 = 71.
    return static_cast<int>(rgba[(static_cast<size_t>(y) * n + x) * 4 + channel]);
  };
  for (int channel = 0; channel < 4; ++channel) {
    // low and high start at the opposite ends of the byte range, so the first texel replaces both.
    int inside = 0, seam = 0, low = 255, high = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x + 1 < n; ++x)
        inside = std::max(inside, std::abs(at(x + 1, y, channel) - at(x, y, channel)));
      seam = std::max(seam, std::abs(at(0, y, channel) - at(n - 1, y, channel)));
      // Here y serves as the column, comparing the top row with the bottom one; one loop covers
      // both seams because the texture is square.
      seam = std::max(seam, std::abs(at(y, 0, channel) - at(y, n - 1, channel)));
      for (int x = 0; x < n; ++x) {
        low = std::min(low, at(x, y, channel));
        high = std::max(high, at(x, y, channel));
      }
    }
    EXPECT_LE(seam, inside + 1) << "channel " << channel;
    EXPECT_GE(high - low, 150) << "channel " << channel;
  }
}

TEST(TerrainHeightmaps, TheCommittedRocksAndBushesAreWhatTheRecipesMakeAndStandOnTheGround) {
  const std::filesystem::path dir = engine::Assets::defaultRoot() / "prefabs" / "ground";
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const std::vector<terrain::Prop> props = terrain::placeProps(level.recipe);
    // Takes the single character at index 5, so a file named level3.png would give "Level3". A
    // two-digit level number would lose its second digit.
    const std::string scene = "Level" + std::string(level.file).substr(5, 1);
    EXPECT_TRUE(readBytes(dir / terrain::propsFile(level)) == terrain::propsYaml(props, scene))
        << terrain::propsFile(level) << " differs from its recipe: run make_ground";
    // The game's terrain answers the same ground heights (to the heightmap's 16-bit steps).
    physics::HeightmapPlacement placement;
    placement.size = {level.recipe.extent, level.recipe.extent};
    placement.heightScale = level.recipe.heightScale;
    // Centres the map on the world's origin, the frame the props' x and z are in: an extent of 600
    // runs from -300 to 300.
    placement.origin = {-0.5f * level.recipe.extent, 0.0f, -0.5f * level.recipe.extent};
    const physics::Heightmap map = physics::Heightmap::loadPng(
        (engine::Assets::defaultRoot() / "textures" / "terrain" / level.file).string(), placement);
    for (const terrain::Prop& p : props) {
      EXPECT_NEAR(p.y, map.heightAt(p.x, p.z), 0.01f) << level.file << " at " << p.x << ", " << p.z;
      // The larger of the two distances bounds a square, not a circle: a prop at (30, -80) counts
      // as 80 from the centre.
      EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), level.recipe.mountainStart) << level.file;
    }
  }
}

struct PngCase {
  int width;
  int height;
};

class Gray16Png : public testing::TestWithParam<PngCase> {};

// Each PNG row carries a filter byte before its samples, so 129 × 129 is 129 * (1 + 258) = 33411
// bytes, and 300 × 200 is 200 * (1 + 600) = 120200, past one block's limit.
TEST_P(Gray16Png, DecodesToTheSamplesWritten) {
  const auto [width, height] = GetParam();
  std::vector<uint16_t> samples(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Keeps bits 16 to 31 of the product: 0, 40503, 15470 and so on. Both bytes of a sample vary, so
  // swapped bytes or shifted rows would not compare equal.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  const std::string png = terrain::encodeGray16Png(width, height, samples);

  int w = 0;
  int h = 0;
  int channels = 0;
  stbi_us* pixels = stbi_load_16_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                             static_cast<int>(png.size()), &w, &h, &channels, 1);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  // The last argument of the load asks for one channel in the result, while channels reports what
  // the file holds, so this checks that the file itself is grey.
  EXPECT_EQ(channels, 1);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), pixels));
  stbi_image_free(pixels);
}

// One stored deflate block holds at most 65535 bytes: 129 × 129 needs one, 300 × 200 two.
INSTANTIATE_TEST_SUITE_P(TerrainHeightmaps, Gray16Png,
                         testing::Values(PngCase{1, 1}, PngCase{129, 129}, PngCase{300, 200}));

TEST(TerrainHeightmaps, AFlatDiscIsLevelAndARampRunsStraightBetweenItsDiscs) {
  const std::array discs{terrain::FlatDisc{-100, 0, 20, 20, 2},
                         terrain::FlatDisc{100, 0, 20, 20, 0}};
  const std::array ramps{terrain::Ramp{0, 1, 10, 10}};
  terrain::TerrainRecipe r;
  r.seed = 7;
  r.samples = 121;  // 5 m cells over 600 m
  r.discs = discs;
  r.ramps = ramps;
  const std::vector<float> h = terrain::buildHeights(r);
  // Finds the sample at a world position: (-100, 0) is column 40, row 60, index 60 * 121 + 40 =
  // 7300. Probe at multiples of 5 m, since the casts drop fractions.
  auto at = [&](float x, float z) {
    const int col = static_cast<int>((x + 300.0f) / 5.0f);
    const int row = static_cast<int>((z + 300.0f) / 5.0f);
    return h[static_cast<size_t>(row) * 121 + static_cast<size_t>(col)];
  };
  // The farthest probe is 15 m along and 10 m across, about 18 m from the centre, so each stays
  // within the disc's 20 m.
  for (float dx = -15.0f; dx <= 15.0f; dx += 5.0f) {
    EXPECT_FLOAT_EQ(at(-100.0f + dx, 10.0f), at(-100.0f, 0.0f));
    EXPECT_FLOAT_EQ(at(100.0f + dx, -10.0f), at(100.0f, 0.0f));
  }
  // Past the discs' blends (40 m from their centres) the ramp alone decides.
  const float left = at(-50.0f, 0.0f);
  const float right = at(50.0f, 0.0f);
  EXPECT_NEAR(at(0.0f, 0.0f), 0.5f * (left + right), 1e-3f);
  // x = -25 is a quarter of the way from -50 to 50: with left 8 and right 4 it expects 7. Probing
  // 5 m off the centre line also shows that the ramp is level across.
  EXPECT_NEAR(at(-25.0f, 5.0f), left + 0.25f * (right - left), 1e-3f);
}

TEST(TerrainHeightmaps, ABadSampleCountIsRefused) {
  // A 2 × 2 image needs four samples and gets three.
  EXPECT_THROW(terrain::encodeGray16Png(2, 2, {1, 2, 3}), std::invalid_argument);
}

}  // namespace
}  // namespace level_setup_tests
