/*
 * Turns SDL events into touches, key changes and gestures in drawable pixels. handleEvent() only
 * queues: it tracks which fingers and keys are down and returns whether it took the event. Once a
 * frame, sample() moves queued changes into m_applied and m_gestures and then fills the caller's
 * state. The left mouse button acts as one more finger and shares a single range of ids with the
 * real ones. A finger or key changes at most once per sample, so quick taps are not lost.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace desktop {

void SdlInput::setViewport(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // A zero size would divide by zero below, so the last usable scale stays in force.
  if (windowSize.x <= 0 || windowSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0) return;
  m_drawable = glm::vec2(drawableSize);
  // Mouse events come in window units, which can be coarser than pixels: an 800-wide window with a
  // 1600-wide drawable gives 2, so x = 100 maps to 200.
  m_scale = m_drawable / glm::vec2(windowSize);
}

glm::vec2 SdlInput::toPixels(int32_t x, int32_t y) const {
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * m_scale;
}

glm::vec2 SdlInput::fingerToPixels(float x, float y) const {
  // SDL reports finger positions as fractions of the window, so 0.5 on a 1600-wide drawable is
  // pixel 800.
  return glm::vec2(x, y) * m_drawable;
}

// Returns the lowest id in use by neither the mouse nor a finger. With the mouse on 0 and a finger
// on 1 the next is 2; once the mouse lets go, 0 is handed out again.
int SdlInput::freeFingerId() const {
  for (int id = 0;; ++id) {
    const bool byMouse = m_mouseFinger == id;
    const bool byFinger = std::any_of(m_fingers.begin(), m_fingers.end(),
                                      [id](const auto& f) { return f.second.id == id; });
    if (!byMouse && !byFinger) return id;
  }
}

bool SdlInput::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // SDL also makes mouse events out of touches. Taking them would count one touch twice, as a
      // finger and as the mouse.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      m_mouse = toPixels(e.motion.x, e.motion.y);
      // With the button held the motion drags the mouse's finger; otherwise it is only a hovering
      // pointer.
      if (m_mouseFinger) {
        m_queue.push_back({Pending::Move, *m_mouseFinger, m_mouse, {}, 0});
      } else {
        m_queue.push_back({Pending::Pointer, 0, m_mouse, {}, 0});
      }
      if (e.motion.state & SDL_BUTTON_RMASK) {
        // The position field carries a distance here, not a place. Scaling it like a position
        // works because toPixels() adds no offset.
        m_queue.push_back({Pending::Look, 0, toPixels(e.motion.xrel, e.motion.yrel), {}, 0});
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      m_mouse = toPixels(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_RIGHT) return true;  // its drags arrive as motion
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      if (down && !m_mouseFinger) {
        m_mouseFinger = freeFingerId();
        m_queue.push_back({Pending::Begin, *m_mouseFinger, m_mouse, {}, 0});
      } else if (!down && m_mouseFinger) {
        m_queue.push_back({Pending::End, *m_mouseFinger, m_mouse, {}, 0});
        m_mouseFinger.reset();
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // A flipped wheel reports reversed values, so negating them gives the same sign for both
      // settings.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0) m_queue.push_back({Pending::Wheel, 0, {}, {}, notches});
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Made up from the mouse when SDL_HINT_MOUSE_TOUCH_EVENTS is on; the mouse is a finger
      // here already.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      const glm::vec2 at = fingerToPixels(e.tfinger.x, e.tfinger.y);
      auto known = m_fingers.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // A repeated down for a finger already tracked must not take a second id. Likewise, a
        // motion or up from an unknown finger queues nothing.
        if (known != m_fingers.end()) return true;
        const int id = freeFingerId();
        m_fingers.emplace(e.tfinger.fingerId, Finger{id, at});
        m_queue.push_back({Pending::Begin, id, at, {}, 0});
      } else if (known != m_fingers.end()) {
        const bool up = e.type == SDL_FINGERUP;
        known->second.position = at;
        m_queue.push_back({up ? Pending::End : Pending::Move, known->second.id, at, {}, 0});
        if (up) m_fingers.erase(known);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is consumed without queueing, so a held key counts as one press.
      if (e.key.repeat) return true;
      const std::string name = SDL_GetKeyName(e.key.keysym.sym);
      if (name.empty()) return false;
      if (e.type == SDL_KEYDOWN) {
        // Remembered so that releaseEverything() knows which keys need a KeyUp.
        m_keysDown.insert(name);
        m_queue.push_back({Pending::KeyDown, 0, {}, name, 0});
      } else {
        m_keysDown.erase(name);
        m_queue.push_back({Pending::KeyUp, 0, {}, name, 0});
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      // The window never hears the releases that happen while another window has the focus.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      releaseEverything();
      return true;
    default:
      return false;
  }
}

// Ends every touch at its last known position and lifts every held key. The releases go through
// the queue like real ones, so they stay behind the presses they belong to.
void SdlInput::releaseEverything() {
  if (m_mouseFinger) m_queue.push_back({Pending::End, *m_mouseFinger, m_mouse, {}, 0});
  m_mouseFinger.reset();
  for (const auto& [sdlFinger, f] : m_fingers) {
    m_queue.push_back({Pending::End, f.id, f.position, {}, 0});
  }
  m_fingers.clear();
  for (const std::string& key : m_keysDown) m_queue.push_back({Pending::KeyUp, 0, {}, key, 0});
  m_keysDown.clear();
}

// Tells whether this finger or key has already changed in the current sample. Moves, pointer, look
// and wheel entries never count, so any number of them can be applied together.
bool SdlInput::secondChange(const Pending& p, const std::set<int>& fingers,
                            const std::set<std::string>& keys) {
  switch (p.kind) {
    case Pending::Begin:
    case Pending::End:
      return fingers.count(p.finger) > 0;
    case Pending::KeyDown:
    case Pending::KeyUp:
      return keys.count(p.key) > 0;
    default:
      return false;
  }
}

void SdlInput::apply(const Pending& p) {
  switch (p.kind) {
    case Pending::Begin:
      m_applied.touchBegin(p.finger, p.position);
      break;
    case Pending::Move:
      m_applied.touchMove(p.finger, p.position);
      break;
    case Pending::End:
      m_applied.touchEnd(p.finger, p.position);
      break;
    case Pending::Pointer:
      m_applied.pointer(p.position);
      break;
    case Pending::KeyDown:
      m_applied.keyDown(p.key);
      break;
    case Pending::KeyUp:
      m_applied.keyUp(p.key);
      break;
    case Pending::Look:
      // Several motions in one sample add up, as do wheel notches.
      m_gestures.look += p.position;
      break;
    case Pending::Wheel:
      m_gestures.wheel += p.notches;
      break;
  }
}

void SdlInput::sample(input::InputState& state) {
  // Cleared first, so the gestures cover only what this sample applies.
  m_gestures.look = glm::vec2(0.0f);
  m_gestures.wheel = 0;
  std::set<int> changedFingers;
  std::set<std::string> changedKeys;
  while (!m_queue.empty()) {
    const Pending& p = m_queue.front();
    // Stops rather than skips, which keeps the order of events. A click whose down and up arrive
    // in the same frame gives its Begin now and its End at the next sample. The sets start empty,
    // so the first entry is always applied and the queue keeps moving.
    if (secondChange(p, changedFingers, changedKeys)) break;
    if (p.kind == Pending::Begin || p.kind == Pending::End) changedFingers.insert(p.finger);
    if (p.kind == Pending::KeyDown || p.kind == Pending::KeyUp) changedKeys.insert(p.key);
    apply(p);
    // Popped only after apply(), because `p` refers to the front entry itself.
    m_queue.pop_front();
  }
  m_applied.sample(state);
}

}  // namespace desktop
