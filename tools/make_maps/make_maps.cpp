// make_maps: writes level selection's six map backdrops, assets/textures/maps/<animal>.png, each
// the shaded relief of the level scene where most of that animal's levels are played, and the
// campaign map's four pages, assets/textures/maps/campaign<page>.png, each the relief of the
// scene where most of the levels first shown on that page are played.
//
//   make_maps TERRAIN_DIR OUT_DIR
#include "tools/make_maps/relief.h"

#include <array>
#include <cstdio>
#include <exception>
#include <stb_image_write.h>
#include <string>

namespace {

struct AnimalMap {
  const char* animal;
  const char* terrain;  // the scene that holds the most of its eight levels
};

// Stag plays three levels each in Level3 and Level5; Level3 is drawn, Level5 is the rabbit's.
constexpr std::array<AnimalMap, 6> kMaps{{{"stag", "level3"},
                                          {"rabbit", "level5"},
                                          {"wolf", "level1"},
                                          {"boar", "level1"},
                                          {"eagle", "level4"},
                                          {"duck", "level3"}}};

struct CampaignPage {
  const char* file;
  const char* terrain;  // the heightmap drawn for the page's scene
};

// Page 1 (levels 1-5) mostly plays "Level6", page 2 (6-15) "Level8", page 3 (16-20) "Level1"
// and page 4 (21-25) "Level9" in the snow.
constexpr std::array<CampaignPage, 4> kCampaignPages{{{"campaign1", "level6"},
                                                      {"campaign2", "level8"},
                                                      {"campaign3", "level1"},
                                                      {"campaign4", "level9"}}};

// The level scenes' terrain: 600 m square, heights over 64 m; the map shows its middle 440 m.
constexpr float kTerrainSize = 600.0f;
constexpr float kHeightRange = 64.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kMetresPerPixel = 440.0f / kWidth;
// A campaign page fills the 1024 x 768 map screen with the terrain's middle 560 m.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 768;
constexpr float kPageMetresPerPixel = 560.0f / kPageWidth;

bool write(const std::string& out, const maps::Picture& p) {
  if (stbi_write_png(out.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4)) return true;
  std::fprintf(stderr, "%s: cannot write\n", out.c_str());
  return false;
}

maps::HeightGrid terrain(const std::string& dir, const char* name) {
  return maps::readHeightmap(dir + "/" + name + ".png", kTerrainSize, kHeightRange);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_maps TERRAIN_DIR OUT_DIR\n");
    return 2;
  }
  try {
    const std::string terrainDir = argv[1];
    const std::string outDir = argv[2];
    for (const AnimalMap& m : kMaps) {
      const maps::Picture p =
          maps::drawRelief(terrain(terrainDir, m.terrain), kWidth, kHeight, kMetresPerPixel);
      if (!write(outDir + "/" + m.animal + ".png", p)) return 1;
    }
    for (const CampaignPage& page : kCampaignPages) {
      const maps::Picture p = maps::drawRelief(terrain(terrainDir, page.terrain), kPageWidth,
                                               kPageHeight, kPageMetresPerPixel);
      if (!write(outDir + "/" + page.file + ".png", p)) return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
