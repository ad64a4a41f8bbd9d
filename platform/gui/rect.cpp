/*
 * Maps points and rectangles between GUI units and screen pixels and tests whether a point lies in
 * a rectangle. Rectangles go forward through their corners, while points can go either way.
 */
#include "platform/gui/rect.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

namespace gui {

bool hitTest(const Rect& screenRect, glm::vec2 point) {
  return point.x >= screenRect.x && point.x < screenRect.x + screenRect.width &&
         point.y >= screenRect.y && point.y < screenRect.y + screenRect.height;
}

glm::vec2 transformPoint(const glm::mat4& matrix, glm::vec2 point) {
  const glm::vec4 mapped = matrix * glm::vec4(point, 0.0f, 1.0f);
  return glm::vec2(mapped) / mapped.w;
}

glm::vec2 inverseTransformPoint(const glm::mat4& matrix, glm::vec2 screenPoint) {
  // glm indexes by column first, so matrix[3] holds the translation. The test requires that x and
  // y don't mix, w stays 1 and neither divisor is zero. With scale 2 and translation 10, screen x
  // 50 gives (50 - 10) / 2 = 20.
  const bool scaleAndTranslate =
      matrix[0][1] == 0.0f && matrix[1][0] == 0.0f && matrix[0][3] == 0.0f &&
      matrix[1][3] == 0.0f && matrix[3][3] == 1.0f && matrix[0][0] != 0.0f && matrix[1][1] != 0.0f;
  if (scaleAndTranslate) {
    return {(screenPoint.x - matrix[3][0]) / matrix[0][0],
            (screenPoint.y - matrix[3][1]) / matrix[1][1]};
  }
  return transformPoint(glm::inverse(matrix), screenPoint);
}

Rect transformRect(const glm::mat4& matrix, const Rect& rect) {
  const glm::vec2 corners[] = {
      transformPoint(matrix, {rect.x, rect.y}),
      transformPoint(matrix, {rect.x + rect.width, rect.y}),
      transformPoint(matrix, {rect.x, rect.y + rect.height}),
      transformPoint(matrix, {rect.x + rect.width, rect.y + rect.height}),
  };
  // Taking the extremes keeps the size positive under mirroring: scale -1 maps x 10, width 30 to x
  // -40, width 30.
  glm::vec2 low = corners[0];
  glm::vec2 high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace gui
