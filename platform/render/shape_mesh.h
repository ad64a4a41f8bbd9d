// The unit meshes the model parts are drawn with, one per shape kind: each fills the cube from
// -0.5 to 0.5, so a part's matrix scales it to the part's size. Every triangle has its own three
// vertices. Round surfaces carry the true surface normal at each vertex, so animals read as
// rounded bodies rather than facets; flat faces (a box's sides, the caps of cylinders and cones)
// keep their face normal and a crisp edge. Front faces wind so that (b - a) x (c - a) points
// outwards.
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

// Segments around the round shapes: few enough for the triangle budget, enough for a round
// outline once the shading is smooth.
inline constexpr int kRoundSegments = 10;
inline constexpr int kEllipsoidRings = 6;

TriangleList unitShapeMesh(anim::ShapeKind kind);

// Appends the triangle a, b, c with its face normal.
void appendTriangle(TriangleList& out, glm::vec3 a, glm::vec3 b, glm::vec3 c);

// Appends the triangle a, b, c with a normal per vertex.
void appendSmoothTriangle(TriangleList& out, const MeshVertex& a, const MeshVertex& b,
                          const MeshVertex& c);

}  // namespace render
