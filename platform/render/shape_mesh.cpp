/*
 * Builds the triangle lists of the unit shapes. unitShapeMesh picks a builder by kind, and the
 * builder passes its corners to appendTriangle, directly or through appendQuad. The order of the
 * corners decides both the winding and the normal, so a reversed face is also lit from the wrong
 * side. No state is kept: each call builds a new list.
 */
#include "platform/render/shape_mesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace render {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Segment 0 lies on +X and rising segments turn towards +Z. Callers go up to s + 1 =
// kRoundSegments, a full turn, which meets segment 0 to within float rounding.
glm::vec3 ring(int segment, float radius, float y) {
  const float a = kTau * static_cast<float>(segment) / kRoundSegments;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Quad a b c d in order around its outward face.
void appendQuad(TriangleList& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  // The halves share the diagonal a to c, and their normals agree only if the four corners lie in
  // one plane.
  appendTriangle(out, a, b, c);
  appendTriangle(out, a, c, d);
}

TriangleList box() {
  TriangleList out;
  const float h = 0.5f;
  // Each face: the four corners counter-clockwise seen from outside in a right-handed frame.
  appendQuad(out, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
  appendQuad(out, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
  appendQuad(out, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
  appendQuad(out, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
  appendQuad(out, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
  appendQuad(out, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
  return out;
}

TriangleList cylinder() {
  TriangleList out;
  const glm::vec3 top{0.0f, 0.5f, 0.0f};
  const glm::vec3 bottom{0.0f, -0.5f, 0.0f};
  for (int s = 0; s < kRoundSegments; ++s) {
    const glm::vec3 b0 = ring(s, 0.5f, -0.5f), b1 = ring(s + 1, 0.5f, -0.5f);
    const glm::vec3 t0 = ring(s, 0.5f, 0.5f), t1 = ring(s + 1, 0.5f, 0.5f);
    appendQuad(out, b0, t0, t1, b1);
    appendTriangle(out, top, t1, t0);
    appendTriangle(out, bottom, b0, b1);
  }
  return out;
}

TriangleList cone() {
  TriangleList out;
  const glm::vec3 apex{0.0f, 0.5f, 0.0f};
  const glm::vec3 bottom{0.0f, -0.5f, 0.0f};
  for (int s = 0; s < kRoundSegments; ++s) {
    const glm::vec3 b0 = ring(s, 0.5f, -0.5f), b1 = ring(s + 1, 0.5f, -0.5f);
    appendTriangle(out, apex, b1, b0);
    appendTriangle(out, bottom, b0, b1);
  }
  return out;
}

TriangleList ellipsoid() {
  TriangleList out;
  const auto point = [](int segment, int ringIndex) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ringIndex) / kEllipsoidRings;
    return ring(segment, 0.5f * std::sin(polar), 0.5f * std::cos(polar));
  };
  for (int r = 0; r < kEllipsoidRings; ++r) {
    for (int s = 0; s < kRoundSegments; ++s) {
      const glm::vec3 a = point(s, r), b = point(s + 1, r);
      const glm::vec3 c = point(s + 1, r + 1), d = point(s, r + 1);
      // In the first ring a and b are both the top pole; in the last, c and d meet at the bottom
      // pole. A quad there would add a triangle of practically no area with a meaningless normal.
      if (r == 0) {
        appendTriangle(out, a, c, d);
      } else if (r == kEllipsoidRings - 1) {
        appendTriangle(out, a, b, d);
      } else {
        appendQuad(out, a, b, c, d);
      }
    }
  }
  return out;
}

}  // namespace

void appendTriangle(TriangleList& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  // The corners must not lie on one line: the cross product would be zero and normalising it gives
  // NaN.
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  out.push_back({a, n});
  out.push_back({b, n});
  out.push_back({c, n});
}

TriangleList unitShapeMesh(anim::ShapeKind kind) {
  switch (kind) {
    case anim::ShapeKind::Box:
      return box();
    case anim::ShapeKind::Ellipsoid:
      return ellipsoid();
    case anim::ShapeKind::Cylinder:
      return cylinder();
    case anim::ShapeKind::Cone:
      return cone();
    case anim::ShapeKind::None:
      break;
  }
  return {};
}

}  // namespace render
