#pragma once

#include "platform/gui/draw_call.h"
#include "platform/gui/gui_input.h"
#include "platform/gui/rect.h"
#include "platform/gui/style.h"

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace gui {

// The immediate-mode GUI of one game world. Every frame the engine opens a pass with that frame's
// input, each active component draws its labels, buttons and textures, and the engine closes the
// pass; the pass leaves a list of draw calls for a backend (or a test) to read. The core draws
// nothing itself.
//
// A component that draws in design units scales them to the screen with the matrix:
//   const glm::mat4 saved = gui.matrix();
//   gui.setMatrix(glm::scale(glm::mat4(1.0f), {screenWidth / 1024.0f, screenHeight / 728.0f, 1}));
//   if (gui.button({400, 300, 200, 80}, "Play", playStyle)) play();
//   gui.setMatrix(saved);
//
// Buttons work with the mouse and with touches alike: a button returns true in the pass in which a
// press that began inside it is released inside it (press and release may fall in one frame).
// Only the first button, in call order, under a press takes it, so overlapping buttons never both
// fire. A press stays with its button from frame to frame by the button's kind and screen
// rectangle, so a button that is drawn again at the same place keeps it.
//
// Drawing outside a pass is a programming error: it asserts in debug builds and is ignored in
// release builds (a button then returns false).
class Context {
 public:
  // Starts a pass: resets the matrix to identity and the tint to white. A pass already in progress
  // is a programming error (asserts; release builds drop its calls).
  void beginPass(const GuiInput& input);
  // Finishes the pass: its calls become lastPass().
  void endPass();
  bool inPass() const { return m_inPass; }

  // The input of the pass in progress (or of the last one).
  const GuiInput& input() const { return m_input; }

  // Maps GUI coordinates to screen pixels.
  const glm::mat4& matrix() const { return m_matrix; }
  void setMatrix(const glm::mat4& matrix) { m_matrix = matrix; }
  // A screen point (a touch, the pointer) in the GUI coordinates of the current matrix.
  glm::vec2 screenToGui(glm::vec2 screenPoint) const;

  // Global tint, multiplied into everything drawn after it is set.
  const Color& color() const { return m_color; }
  void setColor(const Color& color) { m_color = color; }

  // The styles of the calls without a style argument.
  const Skin& skin() const { return m_skin; }
  void setSkin(Skin skin) { m_skin = std::move(skin); }

  void label(const Rect& rect, std::string_view text, const Style& style);
  void label(const Rect& rect, std::string_view text) { label(rect, text, m_skin.label); }

  void box(const Rect& rect, std::string_view text, const Style& style);
  void box(const Rect& rect, std::string_view text) { box(rect, text, m_skin.box); }

  bool button(const Rect& rect, std::string_view text, const Style& style);
  bool button(const Rect& rect, std::string_view text) { return button(rect, text, m_skin.button); }
  bool button(const Rect& rect, const Texture& texture, const Style& style);
  bool button(const Rect& rect, const Texture& texture) {
    return button(rect, texture, m_skin.button);
  }

  // Records nothing for an empty texture path: there is no image to show.
  void drawTexture(const Rect& rect, const Texture& texture,
                   ScaleMode scaleMode = ScaleMode::StretchToFill);

  // The calls of the last finished pass (empty before the first one ends).
  const std::vector<DrawCall>& lastPass() const { return m_lastPass; }
  // The calls recorded so far in the pass in progress.
  const std::vector<DrawCall>& currentPass() const { return m_currentPass; }

 private:
  // What a held press remembers of its button between frames.
  struct ButtonKey {
    DrawCall::Kind kind;
    Rect screenRect;

    bool operator==(const ButtonKey&) const = default;
  };

  // A press that began in this pass; the first button under it claims it.
  struct Press {
    glm::vec2 position;
    std::optional<size_t> claimedBy;  // index of the claiming button's call in this pass
  };

  // A release in this pass; it clicks the press's button if it lands inside it.
  struct Release {
    glm::vec2 position;
    std::optional<size_t> press;            // the press of this pass it ends, if any
    std::optional<ButtonKey> armedEarlier;  // else the button an earlier press armed
    bool canceled = false;                  // a canceled touch clicks nothing
    bool used = false;                      // a release clicks one button at most
  };

  // A pointer or touch still down at the end of this pass, and the button it holds.
  struct Hold {
    std::optional<int> touchId;  // nothing for the pointer
    std::optional<size_t> press;
    std::optional<ButtonKey> armedEarlier;
  };

  bool checkInPass() const;
  void collectPointerEvents();
  void collectTouchEvents();
  bool holdsButton(const Hold& hold, const ButtonKey& key, size_t call) const;
  DrawCall& record(DrawCall::Kind kind, const Rect& rect, const Style& style);
  bool recordButton(DrawCall& call, const Style& style);

  bool m_inPass = false;
  GuiInput m_input;
  glm::mat4 m_matrix{1.0f};
  Color m_color;
  Skin m_skin;
  std::vector<DrawCall> m_currentPass;
  std::vector<DrawCall> m_lastPass;

  // Kept between passes.
  bool m_pointerDown = false;
  std::optional<ButtonKey> m_pointerArmed;
  std::map<int, ButtonKey> m_touchArmed;

  // Built at beginPass from the input.
  std::vector<Press> m_presses;
  std::vector<Release> m_releases;
  std::vector<Hold> m_holds;
};

}  // namespace gui
