#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace gui {

// The mouse (or a pen) as the frame's input sampling saw it. Positions are screen pixels, origin
// at the top-left, y down.
struct PointerInput {
  glm::vec2 position{0.0f, 0.0f};
  bool held = false;  // the button is down at the end of the frame
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;  // with pressedThisFrame and !held: a click inside one frame
};

struct TouchInput {
  enum Phase { Began, Moved, Stationary, Ended, Canceled };

  int id = 0;  // stays the same from Began to Ended or Canceled
  Phase phase = Began;
  glm::vec2 position{0.0f, 0.0f};  // screen pixels, origin at the top-left, y down
};

struct GuiInput {
  PointerInput pointer;
  // In the order they happened; a tap inside one frame is a Began and an Ended with the same id.
  std::vector<TouchInput> touches;
  glm::vec2 screenSize{0.0f, 0.0f};  // pixels
};

}  // namespace gui
