// make_terrain OUTPUT_DIR: writes the level heightmaps (16-bit grayscale PNGs) and the ground's
// detail texture into OUTPUT_DIR, the same bytes on every run.
#include "tools/make_terrain/detail_texture.h"
#include "tools/make_terrain/gray16_png.h"
#include "tools/make_terrain/heightfield.h"
#include "tools/make_terrain/level_terrains.h"
#include "tools/make_terrain/output_folder.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

// Writes the heightmaps first and the shared detail texture last, stopping at the first failed
// write; files written before it stay in the folder.
int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> folder =
      terrain::outputFolder(argc, argv, "make_terrain");
  // Exit code 2 means a wrong argument count; 1 means the count was right but no folder came back,
  // the same code as a failed write.
  if (!folder) return argc != 2 ? 2 : 1;
  const std::filesystem::path& dir = *folder;
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const terrain::TerrainRecipe& r = level.recipe;
    const std::vector<float> heights = terrain::buildHeights(r);
    const std::string png =
        terrain::encodeGray16Png(r.samples, r.samples, terrain::toSamples(heights, r.heightScale));
    const std::filesystem::path file = dir / level.file;
    if (!terrain::writeFile(file, png)) return 1;
    // The range is taken from the heights in metres, before toSamples clamps them, so a maximum
    // above heightScale in this line means the image has flattened peaks, and a negative minimum
    // means flattened hollows.
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    std::cout << file.string() << ": " << r.samples << " x " << r.samples << ", heights " << *lo
              << " .. " << *hi << " m of " << r.heightScale << " m\n";
  }
  const std::filesystem::path detail = dir / terrain::kDetailFile;
  const std::vector<uint8_t> rgba =
      terrain::buildDetailTexture(terrain::kDetailSize, terrain::kDetailSeed);
  if (!terrain::writeFile(detail, terrain::encodeDetailPng(terrain::kDetailSize, rgba))) return 1;
  std::cout << detail.string() << ": " << terrain::kDetailSize << " x " << terrain::kDetailSize
            << " detail layers\n";
  return 0;
}
