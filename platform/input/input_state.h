// What the player did this frame: touches with their phases, the pointer and its buttons, keys
// and the "Mouse X" axis. Screen positions are pixels with the origin at the top-left corner.
//
// The state is sampled once at the start of each frame from a backend: the scripted one below
// (tests and the headless runner) or the desktop one. As on a phone, the first touch also
// drives the pointer: it moves it, and its beginning and end press and release button 0.
#pragma once

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
};

// Horizontal pointer movement in pixels times this gives the "Mouse X" axis.
inline constexpr float kMouseAxisSensitivity = 0.1f;

class InputState {
 public:
  const std::vector<Touch>& touches() const { return m_touches; }
  int touchCount() const { return static_cast<int>(m_touches.size()); }

  glm::vec2 pointerPosition() const { return m_pointer; }
  glm::vec2 pointerDelta() const { return m_pointerDelta; }
  bool mouseButton(int button) const { return button == 0 && m_held; }
  bool mouseButtonDown(int button) const { return button == 0 && m_pressed; }
  bool mouseButtonUp(int button) const { return button == 0 && m_released; }

  // Keys by name ("Escape", "Space", "A"...): held, went down this frame, went up this frame.
  bool key(std::string_view name) const { return m_keysHeld.count(std::string(name)) > 0; }
  bool keyDown(std::string_view name) const { return m_keysDown.count(std::string(name)) > 0; }
  bool keyUp(std::string_view name) const { return m_keysUp.count(std::string(name)) > 0; }

  // "Mouse X" and "Mouse Y" (pointer movement this frame, y up); unknown axes read 0.
  float axis(std::string_view name) const;

 private:
  friend class ScriptedInput;
  std::vector<Touch> m_touches;
  glm::vec2 m_pointer{0.0f};
  glm::vec2 m_pointerDelta{0.0f};
  bool m_held = false;
  bool m_pressed = false;
  bool m_released = false;
  std::set<std::string, std::less<>> m_keysHeld, m_keysDown, m_keysUp;
};

// A source of input, asked once per frame for the new state.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual void sample(InputState& state) = 0;
};

// Input queued by tests and the runner for the next frame(s).
class ScriptedInput : public InputBackend {
 public:
  // A touch that begins in the next frame and ends in the frame after, at one place.
  void tap(glm::vec2 position, int fingerId = 0);
  void touchBegin(int fingerId, glm::vec2 position);
  void touchMove(int fingerId, glm::vec2 position);
  void touchEnd(int fingerId, glm::vec2 position);
  void pointer(glm::vec2 position);
  void mouseDown();
  void mouseUp();
  void keyDown(std::string name);
  void keyUp(std::string name);

  void sample(InputState& state) override;

 private:
  struct Event {
    enum Kind { Begin, Move, End, Pointer, MouseDown, MouseUp, KeyDown, KeyUp } kind;
    int finger = 0;
    glm::vec2 position{0.0f};
    std::string key;
  };
  std::vector<Event> m_next;   // applied at the next sample
  std::vector<Event> m_later;  // applied at the sample after (the end of a tap)
  std::vector<Touch> m_live;   // touches currently on the screen
  glm::vec2 m_pointer{0.0f};
  bool m_held = false;
  std::set<std::string, std::less<>> m_keysHeld;
};

}  // namespace input
