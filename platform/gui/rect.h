#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace gui {

// A rectangle in screen pixels or in GUI (design) units: origin at the top-left, y down.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const Rect&) const = default;
};

// Inclusive left and top edges, exclusive right and bottom ones, so a point on the edge shared by
// two neighbouring rectangles belongs to exactly one of them. Shared with the engine's
// screen-space picture buttons so both kinds of button agree on what a touch hits.
bool hitTest(const Rect& screenRect, glm::vec2 point);

// Maps a GUI point to the screen (x, y, 0, 1 through the matrix, divided by w).
glm::vec2 transformPoint(const glm::mat4& matrix, glm::vec2 point);

// Maps a screen point back to GUI coordinates. A scale-and-translate matrix is undone by division,
// which, unlike multiplying by a rounded inverse, gives the same inside/outside answer as
// hitTest() on transformRect() for pixel and half-pixel points. Other matrices use the inverse.
glm::vec2 inverseTransformPoint(const glm::mat4& matrix, glm::vec2 screenPoint);

// The axis-aligned bounds of the rectangle's four corners mapped by the matrix. For the scales and
// translations the GUI uses this is the exact image of the rectangle.
Rect transformRect(const glm::mat4& matrix, const Rect& rect);

}  // namespace gui
