/*
 * Turns one frame's input and a run of immediate-mode calls into a list of draw calls and button
 * results. beginPass() reduces the input to presses, releases and holds; each button call then
 * claims presses under it and consumes matching releases, so its result depends on the calls made
 * before it. Within a pass a press refers to its button by call index. Those indices mean nothing
 * in the next pass, so endPass() turns the ones still held into kind-and-rectangle keys before it
 * publishes the recorded list.
 */
#include "platform/gui/context.h"

#include <algorithm>
#include <cassert>

namespace gui {

void Context::beginPass(const GuiInput& input) {
  assert(!m_inPass && "beginPass() while a GUI pass is in progress");
  m_inPass = true;
  m_input = input;
  m_matrix = glm::mat4(1.0f);
  m_color = Color{};
  m_currentPass.clear();
  m_presses.clear();
  m_releases.clear();
  m_holds.clear();
  // Both collectors read the armed state left by the last endPass() and append to the lists
  // cleared above.
  collectPointerEvents();
  collectTouchEvents();
}

void Context::endPass() {
  if (!checkInPass()) return;
  // The state kept between passes is rebuilt from m_holds alone, so a press released in this pass
  // leaves nothing armed.
  m_pointerDown = false;
  m_pointerArmed.reset();
  m_touchArmed.clear();
  for (const Hold& hold : m_holds) {
    std::optional<ButtonKey> armed = hold.armedEarlier;
    // A press that no button claimed arms nothing. A button that appears under it in a later pass
    // therefore isn't clicked by its release.
    if (hold.press) {
      armed.reset();
      if (const std::optional<size_t> call = m_presses[*hold.press].claimedBy) {
        armed = ButtonKey{m_currentPass[*call].kind, m_currentPass[*call].screenRect};
      }
    }
    // An unarmed touch can be forgotten: its later Ended finds no hold and is skipped. The
    // pointer's down flag must survive even when unarmed, because collectPointerEvents() needs it
    // to tell an old press from a new one.
    if (hold.touchId) {
      if (armed) m_touchArmed.emplace(*hold.touchId, *armed);
    } else {
      m_pointerDown = true;
      m_pointerArmed = armed;
    }
  }
  // The claimedBy indices used above point into m_currentPass, so the swap has to follow the loop.
  std::swap(m_lastPass, m_currentPass);
  m_currentPass.clear();
  m_inPass = false;
}

glm::vec2 Context::screenToGui(glm::vec2 screenPoint) const {
  return inverseTransformPoint(m_matrix, screenPoint);
}

void Context::label(const Rect& rect, std::string_view text, const Style& style) {
  if (!checkInPass()) return;
  record(DrawCall::Kind::Label, rect, style).text = text;
}

void Context::box(const Rect& rect, std::string_view text, const Style& style) {
  if (!checkInPass()) return;
  record(DrawCall::Kind::Box, rect, style).text = text;
}

bool Context::button(const Rect& rect, std::string_view text, const Style& style) {
  if (!checkInPass()) return false;
  DrawCall& call = record(DrawCall::Kind::Button, rect, style);
  call.text = text;
  return recordButton(call, style);
}

bool Context::button(const Rect& rect, const Texture& texture, const Style& style) {
  if (!checkInPass()) return false;
  DrawCall& call = record(DrawCall::Kind::Button, rect, style);
  call.texture = texture.path;
  return recordButton(call, style);
}

void Context::drawTexture(const Rect& rect, const Texture& texture, ScaleMode scaleMode) {
  if (!checkInPass() || texture.path.empty()) return;
  static const Style kUnstyled;
  DrawCall& call = record(DrawCall::Kind::Texture, rect, kUnstyled);
  call.texture = texture.path;
  call.scaleMode = scaleMode;
}

bool Context::checkInPass() const {
  assert(m_inPass && "GUI call outside beginPass()/endPass()");
  return m_inPass;
}

// The pointer gives at most: the release of a press from an earlier frame, a new press, and that
// press's release when the click fits in one frame. `held` (the state at the end of the frame)
// tells a click inside the frame from a release followed by a new press.
void Context::collectPointerEvents() {
  const PointerInput& pointer = m_input.pointer;
  std::optional<Hold> hold;
  if (m_pointerDown) hold = Hold{std::nullopt, std::nullopt, m_pointerArmed};
  if (pointer.releasedThisFrame && hold) {
    m_releases.push_back({pointer.position, std::nullopt, hold->armedEarlier});
    hold.reset();
  }
  if (pointer.pressedThisFrame) {
    m_presses.push_back({pointer.position, std::nullopt});
    hold = Hold{std::nullopt, m_presses.size() - 1, std::nullopt};
    // If the pointer was up before, a press and a release together count as a click. If it was
    // down, the release above already ended the old press; held then means the new press goes on,
    // and not held means it ended too, which gives two releases in one frame.
    const bool clickInsideFrame = pointer.releasedThisFrame && (!m_pointerDown || !pointer.held);
    if (clickInsideFrame) {
      m_releases.push_back({pointer.position, hold->press, std::nullopt});
      hold.reset();
    }
  }
  if (hold) m_holds.push_back(*hold);
}

// Touches are taken in the order the input lists them, each id on its own.
void Context::collectTouchEvents() {
  std::map<int, Hold> holds;
  // Armed touches start out held, so one that the input doesn't list this frame stays down.
  for (const auto& [id, key] : m_touchArmed) holds.emplace(id, Hold{id, std::nullopt, key});
  for (const TouchInput& touch : m_input.touches) {
    if (touch.phase == TouchInput::Began) {
      m_presses.push_back({touch.position, std::nullopt});
      // Began on an id that is still held replaces the old hold without recording a release, so
      // the old button isn't clicked.
      holds.insert_or_assign(touch.id, Hold{touch.id, m_presses.size() - 1, std::nullopt});
    } else if (touch.phase == TouchInput::Ended || touch.phase == TouchInput::Canceled) {
      const auto held = holds.find(touch.id);
      if (held == holds.end()) continue;
      m_releases.push_back({touch.position, held->second.press, held->second.armedEarlier,
                            touch.phase == TouchInput::Canceled});
      holds.erase(held);
    }
  }
  for (const auto& [id, hold] : holds) m_holds.push_back(hold);
}

// A press from this pass is matched by call index, an older one by key. An empty optional equals
// neither, so an unclaimed press holds no button.
bool Context::holdsButton(const Hold& hold, const ButtonKey& key, size_t call) const {
  if (hold.press) return m_presses[*hold.press].claimedBy == call;
  return hold.armedEarlier == key;
}

// The matrix, tint and screen rectangle are captured now because the component may change them
// before its next call. The returned reference lasts only until the next record(), which may
// reallocate the vector.
DrawCall& Context::record(DrawCall::Kind kind, const Rect& rect, const Style& style) {
  DrawCall& call = m_currentPass.emplace_back();
  call.kind = kind;
  call.rect = rect;
  call.matrix = m_matrix;
  call.screenRect = transformRect(m_matrix, rect);
  call.color = m_color;
  call.styleName = style.name;
  call.look = style.normal;
  call.fontSize = style.fontSize;
  call.font = style.font;
  call.alignment = style.alignment;
  call.wordWrap = style.wordWrap;
  call.padding = style.padding;
  return call;
}

// Must directly follow record(), since it takes the last call's index as the button's own. Presses
// are claimed before releases are checked; otherwise a press and release in the same frame would
// not click.
bool Context::recordButton(DrawCall& call, const Style& style) {
  const size_t index = m_currentPass.size() - 1;
  const ButtonKey key{call.kind, call.screenRect};
  for (Press& press : m_presses) {
    if (!press.claimedBy && hitTest(call.screenRect, press.position)) press.claimedBy = index;
  }
  for (Release& release : m_releases) {
    if (release.used || release.canceled || !hitTest(call.screenRect, release.position)) continue;
    const bool ownPress =
        release.press ? m_presses[*release.press].claimedBy == index : release.armedEarlier == key;
    if (ownPress) {
      release.used = true;
      call.clicked = true;
    }
  }
  // Only the pointer hovers; touches show up through pressed, which takes precedence when the look
  // is chosen.
  call.hovered = hitTest(call.screenRect, m_input.pointer.position);
  call.pressed = std::any_of(m_holds.begin(), m_holds.end(),
                             [&](const Hold& hold) { return holdsButton(hold, key, index); });
  call.look = call.pressed ? style.active : call.hovered ? style.hover : style.normal;
  return call.clicked;
}

}  // namespace gui
