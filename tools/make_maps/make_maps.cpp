// make_maps: writes level selection's six map backdrops, assets/textures/maps/<animal>.png, each
// the shaded relief of the level scene where most of that animal's levels are played.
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

// The level scenes' terrain: 600 m square, heights over 64 m; the map shows its middle 440 m.
constexpr float kTerrainSize = 600.0f;
constexpr float kHeightRange = 64.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kMetresPerPixel = 440.0f / kWidth;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_maps TERRAIN_DIR OUT_DIR\n");
    return 2;
  }
  try {
    for (const AnimalMap& m : kMaps) {
      const maps::HeightGrid grid = maps::readHeightmap(
          std::string(argv[1]) + "/" + m.terrain + ".png", kTerrainSize, kHeightRange);
      const maps::Picture p = maps::drawRelief(grid, kWidth, kHeight, kMetresPerPixel);
      const std::string out = std::string(argv[2]) + "/" + m.animal + ".png";
      if (!stbi_write_png(out.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4)) {
        std::fprintf(stderr, "%s: cannot write\n", out.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
