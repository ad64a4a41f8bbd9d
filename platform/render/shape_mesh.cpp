#include "platform/render/shape_mesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace render {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float segmentAngle(float segment) {
  return kTau * segment / kRoundSegments;
}

glm::vec3 ring(int segment, float radius, float y) {
  const float a = segmentAngle(static_cast<float>(segment));
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Quad a b c d in order around its outward face.
void appendQuad(TriangleList& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  // The halves share the diagonal a to c, and their normals agree only if the four corners lie in
  // one plane.
  appendTriangle(out, a, b, c);
  appendTriangle(out, a, c, d);
}

void appendSmoothQuad(TriangleList& out, const MeshVertex& a, const MeshVertex& b,
                      const MeshVertex& c, const MeshVertex& d) {
  appendSmoothTriangle(out, a, b, c);
  appendSmoothTriangle(out, a, c, d);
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

// A point of the side of a cylinder (slope 0) or cone (slope 0.5: the radius shrinks by half a
// unit per unit of height), with the side's normal there.
MeshVertex side(int segment, float radius, float y, float slope) {
  const glm::vec3 p = ring(segment, radius, y);
  const glm::vec3 around = ring(segment, 1.0f, 0.0f);
  return {p, glm::normalize(glm::vec3(around.x, slope, around.z))};
}

TriangleList cylinder() {
  TriangleList out;
  const glm::vec3 top{0.0f, 0.5f, 0.0f};
  const glm::vec3 bottom{0.0f, -0.5f, 0.0f};
  for (int s = 0; s < kRoundSegments; ++s) {
    appendSmoothQuad(out, side(s, 0.5f, -0.5f, 0.0f), side(s, 0.5f, 0.5f, 0.0f),
                     side(s + 1, 0.5f, 0.5f, 0.0f), side(s + 1, 0.5f, -0.5f, 0.0f));
    appendTriangle(out, top, ring(s + 1, 0.5f, 0.5f), ring(s, 0.5f, 0.5f));
    appendTriangle(out, bottom, ring(s, 0.5f, -0.5f), ring(s + 1, 0.5f, -0.5f));
  }
  return out;
}

TriangleList cone() {
  TriangleList out;
  const glm::vec3 bottom{0.0f, -0.5f, 0.0f};
  for (int s = 0; s < kRoundSegments; ++s) {
    // The apex takes the normal halfway round its triangle, so the side shades without a seam.
    const float middle = segmentAngle(static_cast<float>(s) + 0.5f);
    const MeshVertex apex{{0.0f, 0.5f, 0.0f},
                          glm::normalize(glm::vec3(std::cos(middle), 0.5f, std::sin(middle)))};
    appendSmoothTriangle(out, apex, side(s + 1, 0.5f, -0.5f, 0.5f), side(s, 0.5f, -0.5f, 0.5f));
    appendTriangle(out, bottom, ring(s, 0.5f, -0.5f), ring(s + 1, 0.5f, -0.5f));
  }
  return out;
}

TriangleList ellipsoid() {
  TriangleList out;
  // On the unit sphere the normal is the direction from the centre; a part's normal matrix turns
  // it into the ellipsoid's.
  const auto point = [](int segment, int ringIndex) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ringIndex) / kEllipsoidRings;
    const glm::vec3 p = ring(segment, 0.5f * std::sin(polar), 0.5f * std::cos(polar));
    return MeshVertex{p, glm::normalize(p)};
  };
  for (int r = 0; r < kEllipsoidRings; ++r) {
    for (int s = 0; s < kRoundSegments; ++s) {
      const MeshVertex a = point(s, r), b = point(s + 1, r);
      const MeshVertex c = point(s + 1, r + 1), d = point(s, r + 1);
      if (r == 0) {
        appendSmoothTriangle(out, a, c, d);
      } else if (r == kEllipsoidRings - 1) {
        appendSmoothTriangle(out, a, b, d);
      } else {
        appendSmoothQuad(out, a, b, c, d);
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

void appendSmoothTriangle(TriangleList& out, const MeshVertex& a, const MeshVertex& b,
                          const MeshVertex& c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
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
