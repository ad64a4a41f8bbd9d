// The grass tufts of a GroundCover around one eye position, as triangles in the terrain's vertex
// format (so the frame-rate bench can draw them with the rest of the level): four blades a
// tuft, each one triangle standing on the terrain, lit with the ground's normal so it shades like
// the ground it grows from. A vertex's heightFraction is how far up its blade it sits (0 at the
// root, 1 at the tip), which the grass shader sways in the wind.
#pragma once

#include "platform/physics/heightmap.h"
#include "platform/render/ground_cover.h"
#include "platform/render/terrain_mesh.h"

#include <glm/vec3.hpp>
#include <vector>

namespace render {

// `corner`: the Terrain object's position; `eye`: the camera's world position.
std::vector<TerrainVertex> buildGrass(const physics::Heightmap& map, glm::vec3 corner,
                                      const GroundCover& cover, glm::vec3 eye);

}  // namespace render
