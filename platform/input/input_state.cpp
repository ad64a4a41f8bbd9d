/*
 * Turns queued scripted events into the per-frame input snapshot that game code reads. The event
 * calls only append to a queue; sample() replays that queue in call order over state that lasts
 * between frames (live touches, pointer, button, held keys) and then copies the result into the
 * InputState. Events queued after one sample() therefore show up in the next.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace input {

float InputState::axis(std::string_view name) const {
  if (name == "Mouse X") return m_pointerDelta.x * kMouseAxisSensitivity;
  // Screen y grows downward, so the sign is flipped: a move from y = 200 to y = 180 is a delta of
  // -20 and reads as +2.
  if (name == "Mouse Y") return -m_pointerDelta.y * kMouseAxisSensitivity;
  return 0.0f;
}

void ScriptedInput::tap(glm::vec2 position, int fingerId) {
  // The end waits in m_later because both events in one sample would leave the touch Ended, and no
  // frame would show it as Began.
  m_next.push_back({Event::Begin, fingerId, position, {}});
  m_later.push_back({Event::End, fingerId, position, {}});
}
void ScriptedInput::touchBegin(int id, glm::vec2 p) {
  m_next.push_back({Event::Begin, id, p, {}});
}
void ScriptedInput::touchMove(int id, glm::vec2 p) {
  m_next.push_back({Event::Move, id, p, {}});
}
void ScriptedInput::touchEnd(int id, glm::vec2 p) {
  m_next.push_back({Event::End, id, p, {}});
}
void ScriptedInput::pointer(glm::vec2 p) {
  m_next.push_back({Event::Pointer, 0, p, {}});
}
void ScriptedInput::mouseDown() {
  m_next.push_back({Event::MouseDown, 0, {}, {}});
}
void ScriptedInput::mouseUp() {
  m_next.push_back({Event::MouseUp, 0, {}, {}});
}
void ScriptedInput::keyDown(std::string name) {
  m_next.push_back({Event::KeyDown, 0, {}, std::move(name)});
}
void ScriptedInput::keyUp(std::string name) {
  m_next.push_back({Event::KeyUp, 0, {}, std::move(name)});
}

void ScriptedInput::sample(InputState& s) {
  // Touches that ended last frame leave; the others hold still unless moved below.
  std::erase_if(m_live, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : m_live) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  // Kept from before the replay so that the delta is the net movement over all of this frame's
  // events.
  const glm::vec2 oldPointer = m_pointer;
  bool pressed = false;
  bool released = false;
  s.m_keysDown.clear();
  s.m_keysUp.clear();

  auto findLive = [this](int id) {
    return std::find_if(m_live.begin(), m_live.end(),
                        [id](const Touch& t) { return t.fingerId == id; });
  };
  for (const Event& e : m_next) {
    switch (e.kind) {
      case Event::Begin: {
        auto it = findLive(e.finger);
        // A finger that is already live restarts in its old slot, so it keeps its place in the
        // order that decides which touch drives the pointer.
        if (it != m_live.end()) {
          *it = {e.finger, TouchPhase::Began, e.position, {}};
        } else {
          m_live.push_back({e.finger, TouchPhase::Began, e.position, {}});
        }
        if (m_live.front().fingerId == e.finger) {
          m_pointer = e.position;
          pressed = true;
          m_held = true;
        }
        break;
      }
      case Event::Move: {
        auto it = findLive(e.finger);
        if (it == m_live.end()) break;
        // Summed, since a frame may hold several moves: x going 10, 15, 12 gives 5 - 3 = 2.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A touch that began this frame stays Began even if it also moves, or its start would be
        // lost to readers.
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        if (it == m_live.begin()) m_pointer = e.position;
        break;
      }
      case Event::End: {
        auto it = findLive(e.finger);
        if (it == m_live.end()) break;
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // The touch stays in the list for this frame so that readers see it end; the next sample()
        // drops it.
        it->phase = TouchPhase::Ended;
        if (it == m_live.begin()) {
          m_pointer = e.position;
          released = true;
          m_held = false;
        }
        break;
      }
      case Event::Pointer:
        m_pointer = e.position;
        break;
      case Event::MouseDown:
        // Pressing while already held is no new press, but a press recorded earlier this frame is
        // kept. Down and up in one frame thus report both, with the button not held afterwards.
        pressed = !m_held || pressed;
        m_held = true;
        break;
      case Event::MouseUp:
        released = m_held || released;
        m_held = false;
        break;
      case Event::KeyDown:
        // insert() reports true only for a key that was not held, so a repeated KeyDown gives no
        // second "went down".
        if (m_keysHeld.insert(e.key).second) s.m_keysDown.insert(e.key);
        break;
      case Event::KeyUp:
        m_keysHeld.erase(e.key);
        s.m_keysUp.insert(e.key);
        break;
    }
  }
  // Tap ends move up to become the next frame's queue. The clear() is needed because a moved-from
  // vector has no guaranteed contents.
  m_next = std::move(m_later);
  m_later.clear();

  s.m_touches = m_live;
  s.m_pointerDelta = m_pointer - oldPointer;
  s.m_pointer = m_pointer;
  s.m_pressed = pressed;
  s.m_released = released;
  s.m_held = m_held;
  s.m_keysHeld = m_keysHeld;
}

}  // namespace input
