// The desktop's input: SDL's mouse, keyboard and touch events as the game's input state.
//
// As on a phone, the left mouse button is a finger: pressing it begins a touch (finger id 0
// unless a real finger holds 0), moving with it held moves the touch, releasing it ends the
// touch; the first touch also drives the pointer, so every touch control and button of the game
// works with the mouse. Real touch screens work too: SDL's finger events, whose coordinates are
// fractions of the window, become touches in pixels. Keys are reported by SDL's names
// ("Escape", "Space", "A", "F12"); the mouse's movement gives "Mouse X".
//
// Events are queued as they arrive and applied at the next frame's sample. A finger or key that
// goes down and up before the frame samples keeps its up for the frame after, so even the
// quickest click is seen as a press in one frame and a release in the next.
//
// Two desktop gestures have no touch equivalent and are gathered for the game's own shortcuts:
// dragging with the right button (mouse look) and the wheel.
#pragma once

#include "platform/input/input_state.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

union SDL_Event;

namespace desktop {

// What the events applied at the last sample held beyond the touches and keys.
struct DesktopGestures {
  glm::vec2 look{0.0f};  // movement with the right button held, pixels (x right, y down)
  int wheel = 0;         // wheel notches, positive away from the player
};

class SdlInput final : public input::InputBackend {
 public:
  // The window's size in SDL's window coordinates and its framebuffer's size in pixels; the
  // game's positions are framebuffer pixels. Both 1280 x 720 until set.
  void setViewport(glm::ivec2 windowSize, glm::ivec2 drawableSize);

  // Queues what an SDL event means to the game; false for events that are not input (and for
  // the mouse events SDL makes up from touches, which arrive as finger events too).
  bool handleEvent(const SDL_Event& event);

  void sample(input::InputState& state) override;

  const DesktopGestures& gestures() const { return m_gestures; }

 private:
  struct Pending {
    enum Kind { Begin, Move, End, Pointer, KeyDown, KeyUp, Look, Wheel } kind;
    int finger = 0;
    glm::vec2 position{0.0f};  // pixels; the movement for Look
    std::string key;
    int notches = 0;
  };

  glm::vec2 toPixels(int32_t x, int32_t y) const;
  glm::vec2 fingerToPixels(float x, float y) const;
  // The lowest finger id no touch holds.
  int freeFingerId() const;
  void releaseEverything();
  // Whether `p` changes a finger or key that already changed in this batch.
  static bool secondChange(const Pending& p, const std::set<int>& fingers,
                           const std::set<std::string>& keys);
  void apply(const Pending& p);

  input::ScriptedInput m_applied;  // keeps the touches' phases between frames
  std::deque<Pending> m_queue;
  DesktopGestures m_gestures;
  glm::vec2 m_scale{1.0f};  // framebuffer pixels per window unit
  glm::vec2 m_drawable{1280.0f, 720.0f};
  glm::vec2 m_mouse{0.0f};
  std::optional<int> m_mouseFinger;  // the left button's touch while it is held
  struct Finger {
    int id = 0;
    glm::vec2 position{0.0f};
  };
  std::map<int64_t, Finger> m_fingers;  // by SDL's finger id, while on the screen
  std::set<std::string> m_keysDown;     // keys down as queued
};

}  // namespace desktop
