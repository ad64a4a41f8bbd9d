/*
 * Builds each shape as a closure that holds its parameters by value, so it outlives the call that
 * made it. The combinators hold other shapes and merge their answers, so a nested shape is a tree
 * evaluated afresh for every point asked.
 */
#include "tools/make_textures/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

namespace ui_art {

Shape circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape box(glm::vec2 centre, glm::vec2 halfSize, float corner) {
  return [=](glm::vec2 p) {
    // The box shrinks by the corner radius and the last term grows it back round: half size (10,
    // 5), corner 2 and an offset of (13, 0) give q = (5, -3), so 5 - 2 = 3 outside.
    const glm::vec2 q = glm::abs(p - centre) - halfSize + corner;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

Shape segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
  return [=](glm::vec2 p) {
    const glm::vec2 ab = b - a;
    // Clamping to the ends makes the round caps; a and b must differ, as this divides by their
    // squared distance.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - t * ab) - halfWidth;
  };
}

// The distance to the nearest edge, signed by an even-odd crossing count.
Shape polygon(std::vector<glm::vec2> corners) {
  return [corners = std::move(corners)](glm::vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    // j trails i and starts at the last corner, which closes the outline.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const glm::vec2 a = corners[j];
      const glm::vec2 e = corners[i] - a;
      const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(p - a - t * e));
      // The corners' y values differ once the first test passes, so e.y is not zero here.
      if ((a.y > p.y) != (corners[i].y > p.y) && p.x < a.x + (p.y - a.y) / e.y * e.x) {
        inside = !inside;
      }
    }
    return inside ? -nearest : nearest;
  };
}

Shape regularPolygon(glm::vec2 centre, float radius, int sides) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / sides;
    corners.push_back(centre + radius * glm::vec2(std::sin(angle), -std::cos(angle)));
  }
  return polygon(std::move(corners));
}

Shape outline(Shape shape, float halfWidth) {
  return [=](glm::vec2 p) { return std::abs(shape(p)) - halfWidth; };
}

Shape unite(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape intersect(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape subtract(Shape from, Shape cut) {
  return [=](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape invert(Shape shape) {
  return [=](glm::vec2 p) { return -shape(p); };
}

}  // namespace ui_art
