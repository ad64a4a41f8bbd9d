// Soft shadows on the ground: each model part near the ground lays a soft dark patch where the
// sun (the moon at night) would throw its shadow: under it for a part resting on the ground,
// stretched away from the light and shifted by the part's height for one standing up or lifted
// (a tree's crown, a stag's body). Birds high in the air lay none. The patches follow the ground
// on a small grid of points at the terrain's height, so they lie on slopes and over bumps.
#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace render {

// One patch: an ellipse on the ground.
struct ShadowPatch {
  glm::vec2 centre{0.0f};       // world x, z
  glm::vec2 along{1.0f, 0.0f};  // unit, the way the shadow falls (away from the light)
  float halfLength = 0.0f;      // metres along `along`, its soft rim included
  float halfWidth = 0.0f;       // metres across
  float darkness = 0.0f;        // 0 .. 1 at its middle
};

// The patch of a unit shape under `model` (its world matrix, the shape filling the cube of side 1
// about the origin), with the ground at `ground` below its centre and `towardsLight` the unit
// direction to the sun. `darkness` is a full shadow's on this scene's ground. False when the
// part lays none: too small, too high above the ground, or buried.
bool shadowPatch(const glm::mat4& model, float ground, glm::vec3 towardsLight, float darkness,
                 ShadowPatch& out);

struct ShadowVertex {
  glm::vec3 position;  // on the ground, a little above it
  glm::vec2 ellipse;   // where in the patch: length 1 at its rim
  float darkness;
};

// The patch as triangles over the ground: a grid fine enough to follow the terrain's cells,
// each point lifted a hair above `groundAt(x, z)`. Appends to `vertices` and `indices`.
void appendShadowMesh(const ShadowPatch& patch, const std::function<float(float, float)>& groundAt,
                      std::vector<ShadowVertex>& vertices, std::vector<unsigned>& indices);

}  // namespace render
