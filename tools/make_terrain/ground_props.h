// The rocks and bushes of a level terrain, placed from its recipe: rocks over the open hills,
// bushes in a loose ring around each vantage point and a few over the hills. Nothing is placed
// on or near the animals' grounds, inside the cone of sight from a vantage point to the ground its
// ramp leads to, on steep slopes or on the mountains at the border. Written as a template of the
// level scene (one object "Ground" with a child a prop); rocks carry a collider, bushes none
// (bullets pass through leaves).
#pragma once

#include "tools/make_terrain/level_terrains.h"

#include <string>
#include <vector>

namespace terrain {

enum class PropKind { Rock, Bush };

struct Prop {
  PropKind kind = PropKind::Rock;
  float x = 0.0f;  // world metres, the terrain's centre at 0
  float y = 0.0f;  // the ground under the prop's centre
  float z = 0.0f;
  float yaw = 0.0f;            // degrees about Y
  float width = 1.0f;          // metres along X
  float height = 1.0f;         // metres
  float depth = 1.0f;          // metres along Z
  unsigned colour = 0x777777;  // 0xRRGGBB
};

// The ground height of the recipe's terrain at (x, z), on the same two triangles a cell as the
// game's heightfield.
float groundHeight(const TerrainRecipe& recipe, const std::vector<float>& heights, float x,
                   float z);

std::vector<Prop> placeProps(const TerrainRecipe& recipe);

// The template file's text; `scene` names the level scene in its opening comment.
std::string propsYaml(const std::vector<Prop>& props, const std::string& scene);

// "level3.png" → "level3.yaml", the template's file under assets/prefabs/ground/.
std::string propsFile(const LevelTerrain& level);

}  // namespace terrain
