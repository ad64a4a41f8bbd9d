/*
 * Turns the touches of a frame into a drag in pixels or a unit direction for one screen rectangle.
 * Both queries first call follow(), which updates the set of fingers that began inside, then
 * answer from the first touch counts() accepts. touchDirection() also stores a position per
 * finger, so it measures movement between its own calls, while dragMovement() returns the input's
 * delta.
 */
#include "platform/shooter/touch_area.h"

#include <algorithm>

namespace shooter {

TouchArea::TouchArea(float x, float y, float width, float height)
    : m_origin(x, y), m_size(width, height) {}

bool TouchArea::contains(glm::vec2 p) const {
  return p.x >= m_origin.x && p.y >= m_origin.y && p.x < m_origin.x + m_size.x &&
         p.y < m_origin.y + m_size.y;
}

void TouchArea::follow(const input::InputState& input) {
  const auto& touches = input.touches();
  for (const input::Touch& t : touches) {
    if (t.phase != input::TouchPhase::Began) continue;
    if (contains(t.position)) {
      m_begunInside.insert(t.fingerId);
    } else {
      // A new touch can reuse a finger id, so a start outside cancels an earlier start inside.
      m_begunInside.erase(t.fingerId);
    }
  }
  auto onScreen = [&](int finger) {
    return std::any_of(touches.begin(), touches.end(),
                       [finger](const input::Touch& t) { return t.fingerId == finger; });
  };
  std::erase_if(m_begunInside, [&](int finger) { return !onScreen(finger); });
  std::erase_if(m_remembered, [&](const auto& entry) { return !onScreen(entry.first); });
}

bool TouchArea::counts(const input::Touch& touch, bool begunInside) const {
  return begunInside ? m_begunInside.contains(touch.fingerId) : contains(touch.position);
}

glm::vec2 TouchArea::dragMovement(const input::InputState& input, bool begunInside) {
  follow(input);
  for (const input::Touch& t : input.touches()) {
    if (counts(t, begunInside)) return t.deltaPosition;
  }
  return glm::vec2(0.0f);
}

glm::vec2 TouchArea::touchDirection(const input::InputState& input, bool begunInside) {
  follow(input);
  glm::vec2 direction(0.0f);
  bool answered = false;
  for (const input::Touch& t : input.touches()) {
    auto it = m_remembered.find(t.fingerId);
    // A touch that has just begun is measured from its own position, so its first answer is zero.
    const bool fresh = it == m_remembered.end() || t.phase == input::TouchPhase::Began;
    const glm::vec2 from = fresh ? t.position : it->second;
    if (!answered && counts(t, begunInside)) {
      answered = true;
      const glm::vec2 moved = t.position - from;
      // A move from (10, 10) to (13, 14) is (3, 4) and gives (0.6, 0.8); a zero move has no
      // direction to normalize.
      if (glm::dot(moved, moved) > 0.0f) direction = glm::normalize(moved);
    }
    m_remembered[t.fingerId] = t.position;
  }
  return direction;
}

}  // namespace shooter
