// make_terrain OUTPUT_DIR: writes the level heightmaps (16-bit grayscale PNGs) and the ground's
// detail texture into OUTPUT_DIR, the same bytes on every run.
#include "tools/make_terrain/detail_texture.h"
#include "tools/make_terrain/gray16_png.h"
#include "tools/make_terrain/heightfield.h"
#include "tools/make_terrain/level_terrains.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::cerr << file.string() << ": cannot be written\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_terrain OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << dir.string() << ": cannot create the folder: " << ec.message() << "\n";
    return 1;
  }
  for (const terrain::LevelTerrain& level : terrain::levelTerrains()) {
    const terrain::TerrainRecipe& r = level.recipe;
    const std::vector<float> heights = terrain::buildHeights(r);
    const std::string png =
        terrain::encodeGray16Png(r.samples, r.samples, terrain::toSamples(heights, r.heightScale));
    const std::filesystem::path file = dir / level.file;
    if (!writeFile(file, png)) return 1;
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    std::cout << file.string() << ": " << r.samples << " x " << r.samples << ", heights " << *lo
              << " .. " << *hi << " m of " << r.heightScale << " m\n";
  }
  const std::filesystem::path detail = dir / terrain::kDetailFile;
  const std::vector<uint8_t> rgba =
      terrain::buildDetailTexture(terrain::kDetailSize, terrain::kDetailSeed);
  if (!writeFile(detail, terrain::encodeDetailPng(terrain::kDetailSize, rgba))) return 1;
  std::cout << detail.string() << ": " << terrain::kDetailSize << " x " << terrain::kDetailSize
            << " detail layers\n";
  return 0;
}
