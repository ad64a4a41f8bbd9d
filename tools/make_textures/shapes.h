// Flat shapes as signed distance functions: the distance from a point to the shape's edge, in
// design pixels, negative inside. Distances let the raster smooth every edge over one output
// pixel at any scale, and shapes combine by min / max.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace ui_art {

using Shape = std::function<float(glm::vec2)>;

Shape circle(glm::vec2 centre, float radius);
// A box with rounded corners; `corner` 0 gives sharp ones.
Shape box(glm::vec2 centre, glm::vec2 halfSize, float corner = 0.0f);
// A stroke from a to b with round caps, `halfWidth` either side of the line.
Shape segment(glm::vec2 a, glm::vec2 b, float halfWidth);
// A simple polygon, its corners in order (either winding).
Shape polygon(std::vector<glm::vec2> corners);
// The regular polygon with `sides` corners on a circle, the first one straight up.
Shape regularPolygon(glm::vec2 centre, float radius, int sides);
// The band `halfWidth` either side of a shape's edge.
Shape outline(Shape shape, float halfWidth);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
// Everything but the shape.
Shape invert(Shape shape);

}  // namespace ui_art
