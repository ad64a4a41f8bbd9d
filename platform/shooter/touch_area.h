// A rectangle of the screen that follows the touches on it: the look area of a first-person
// rig. Screen positions are pixels, origin at the top-left corner, y down, as the input reports.
//
// Both questions take an option, `begunInside`:
//   set      only a touch that began inside the area counts; it keeps counting wherever it
//            slides until it ends, so a look drag does not stop at the area's edge;
//   cleared  any touch whose position is inside the area this frame counts, wherever it began.
// When several touches count, the first in the input's order answers.
#pragma once

#include "platform/input/input_state.h"

#include <glm/glm.hpp>
#include <map>
#include <set>

namespace shooter {

class TouchArea {
 public:
  TouchArea(float x, float y, float width, float height);

  // Whether a screen point is inside (left and top edges inside, right and bottom outside).
  bool contains(glm::vec2 point) const;

  // The movement in pixels this frame (y down) of the counting touch; zero when none counts.
  glm::vec2 dragMovement(const input::InputState& input, bool begunInside);

  // The unit direction in which the counting touch moved since the position this area
  // remembered for it at its previous touchDirection() call; zero when none counts or it has not
  // moved. Remembers the present position of every touch on the screen for the next call and
  // forgets fingers that have lifted.
  glm::vec2 touchDirection(const input::InputState& input, bool begunInside);

 private:
  // Notes the fingers that began inside this frame and forgets those no longer on the screen.
  // Calling it again in the same frame changes nothing.
  void follow(const input::InputState& input);
  bool counts(const input::Touch& touch, bool begunInside) const;

  glm::vec2 m_origin;
  glm::vec2 m_size;
  std::set<int> m_begunInside;            // finger ids
  std::map<int, glm::vec2> m_remembered;  // finger id → position at the last touchDirection()
};

}  // namespace shooter
