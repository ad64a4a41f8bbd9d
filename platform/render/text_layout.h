// Places text in a screen rectangle as the GUI styles ask: lines split at '\n' and, with word
// wrap, at the last space that keeps a line inside the rectangle (a word longer than the line
// stands alone); the block aligned by the anchor inside the padded rectangle; pen positions on
// whole pixels so glyphs stay crisp.
#pragma once

#include "platform/gui/rect.h"
#include "platform/gui/style.h"
#include "platform/render/font.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace render {

struct TextBox {
  gui::Rect rect;  // screen pixels
  gui::Anchor alignment = gui::Anchor::UpperLeft;
  bool wordWrap = false;
  gui::Padding padding;  // screen pixels
};

struct GlyphQuad {
  gui::Rect screen;
  glm::vec4 uv;  // u0, v0, u1, v1
};

// Appends one quad per visible glyph of `text` (UTF-8) to `out`.
void layoutText(const std::string& text, const FontAtlas& atlas, const TextBox& box,
                std::vector<GlyphQuad>& out);

}  // namespace render
