// The recipes of the level terrains. The vantage points and animal grounds here are the
// places the level scenes put their camera points and animals, so change them together.
#pragma once

#include "tools/make_terrain/heightfield.h"

#include <array>

namespace terrain {

struct LevelTerrain {
  const char* file;  // under assets/textures/terrain/
  TerrainRecipe recipe;
};

const std::array<LevelTerrain, 8>& levelTerrains();

}  // namespace terrain
