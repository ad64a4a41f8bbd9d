// The unit meshes the model parts are drawn with, one per shape kind: each fills the cube from
// -0.5 to 0.5, so a part's matrix scales it to the part's size. Flat shaded (every triangle has
// its own three vertices and face normal) for the game's low-poly look; front faces wind so that
// (b - a) x (c - a) points outwards.
#pragma once

#include "platform/animation/rig.h"

#include <glm/vec3.hpp>
#include <vector>

namespace render {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Triangles, three vertices each.
using TriangleList = std::vector<MeshVertex>;

// Segments around the round shapes: few enough for the triangle budget, enough to read as round.
inline constexpr int kRoundSegments = 10;
inline constexpr int kEllipsoidRings = 6;

TriangleList unitShapeMesh(anim::ShapeKind kind);

// Appends the triangle a, b, c with its face normal.
void appendTriangle(TriangleList& out, glm::vec3 a, glm::vec3 b, glm::vec3 c);

}  // namespace render
