// Turns both GUIs into quads of the 2D batch: the scope over a zoomed view, the retained UI
// (panels, texts, buttons under their canvases, screen pictures) in scene order, then the
// immediate-mode GUI's last pass in call order, later calls on top.
//
// The GUIs place things in the application's screen size; the pass maps that onto the
// framebuffer and bakes text at the framebuffer's pixel size, so text is sharp at any window
// size. Buttons and boxes without a background image get a plain translucent plate, as the
// default skin's do; labels get none.
#pragma once

#include "platform/engine/assets.h"
#include "platform/gui/draw_call.h"
#include "platform/render/font.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_batch.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace render {

// Text size of a style that leaves it at 0, GUI units.
inline constexpr int kDefaultFontSize = 16;

class UiPass {
 public:
  UiPass(const engine::Assets& assets, TextureCache& textures, UiBatch& batch);

  // Starts a frame: GUI coordinates span `screen`, the framebuffer is width x height.
  void begin(glm::vec2 screen, int width, int height);
  // The scope over a zoomed view, its round glass filling `glass` (screen units; none: a centred
  // square on the screen's shorter side); `flash` (0..1) lights the glass after a shot.
  void drawScope(float flash, const std::optional<gui::Rect>& glass);
  void drawRetained(const std::vector<UiElement>& elements);
  void drawGui(const std::vector<gui::DrawCall>& calls);
  // Fonts that could not be read since the last call.
  std::vector<std::string> takeProblems() { return std::exchange(m_problems, {}); }

  // What text drawing reads of a style, by reference so drawing copies no strings.
  struct TextStyle {
    const std::string& font;
    int fontSize;
    gui::Anchor alignment;
    bool wordWrap;
    const gui::Padding& padding;
  };

 private:
  struct BakedFont {
    std::unique_ptr<FontAtlas> atlas;
    GlTexture texture;
  };

  gui::Rect toFramebuffer(const gui::Rect& screenRect) const;
  const FontFace* face(const std::string& fontAsset);
  BakedFont* font(const std::string& fontAsset, int pixelSize);
  // `rect` in framebuffer pixels; `guiScale` maps the style's font size and padding to them.
  void text(const std::string& text, const gui::Rect& rect, const TextStyle& style, glm::vec4 color,
            float guiScale);
  void image(const std::string& texture, const gui::Rect& rect, gui::ScaleMode mode,
             glm::vec4 color);
  void plate(const gui::Rect& rect, glm::vec4 tint, bool highlighted);
  void drawCall(const gui::DrawCall& call);

  const engine::Assets& m_assets;
  TextureCache& m_textures;
  UiBatch& m_batch;
  glm::vec2 m_toFramebuffer{1.0f};

  std::unique_ptr<FontFace> m_defaultFace;
  bool m_defaultFaceTried = false;
  std::unordered_map<std::string, std::unique_ptr<FontFace>> m_faces;  // null: unreadable
  std::map<std::pair<const FontFace*, int>, BakedFont> m_baked;
  std::vector<GlyphQuad> m_glyphs;
  GlTexture m_drawnScope;
  GlTexture m_scopeFlash;
  std::vector<std::string> m_problems;
};

}  // namespace render
