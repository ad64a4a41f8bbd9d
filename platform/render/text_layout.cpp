/*
 * Turns a string into glyph quads in two walks over the same line breaker. The first walk only
 * counts lines, because the block's height must be known before a middle or lower anchor can give
 * the first line's y; the second places the glyphs. Both walks need the same width and wrap flag,
 * or the count and the drawn lines would disagree. Lines are byte ranges into the text, so no
 * strings are copied.
 */
#include "platform/render/text_layout.h"

#include <cmath>

namespace render {

namespace {

struct Line {
  size_t begin;
  size_t end;
  float width;
};

float advanceOf(const std::string& text, size_t begin, size_t end, const FontAtlas& atlas) {
  float width = 0.0f;
  // The loop has no step of its own: nextCodepoint moves pos past the bytes it decodes.
  for (size_t pos = begin; pos < end;) width += atlas.glyph(nextCodepoint(text, pos)).advance;
  return width;
}

// Calls `emit(Line)` for each line, in order, without allocating.
template <class Emit>
void forEachLine(const std::string& text, const FontAtlas& atlas, float maxWidth, bool wrap,
                 Emit emit) {
  size_t lineStart = 0;
  while (true) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    if (!wrap) {
      emit(Line{lineStart, lineEnd, advanceOf(text, lineStart, lineEnd, atlas)});
    } else {
      // Greedy: take words while they fit; the first word of a line always goes on it.
      size_t begin = lineStart;
      while (true) {
        size_t end = begin;
        float width = 0.0f;
        size_t pos = begin;
        while (pos < lineEnd) {
          size_t wordEnd = text.find(' ', pos);
          if (wordEnd == std::string::npos || wordEnd > lineEnd) wordEnd = lineEnd;
          const float candidate = advanceOf(text, begin, wordEnd, atlas);
          // With advances of 10 and maxWidth 50, "ab cd ef" measures 20, 50, then 80, so the line
          // ends after "cd". While end equals begin nothing has been taken yet, so an overlong
          // first word passes and the walk always moves on.
          if (end != begin && candidate > maxWidth) break;
          end = wordEnd;
          width = candidate;
          pos = wordEnd + 1;
        }
        emit(Line{begin, end, width});
        // Spaces at a break belong to neither line; spaces that open a paragraph are kept.
        begin = end;
        while (begin < lineEnd && text[begin] == ' ') ++begin;
        if (begin >= lineEnd) break;
      }
    }
    // A final '\n' yields one more, empty line: in "a\n" lineEnd is 1 of 2, so the loop runs again
    // from 2.
    if (lineEnd >= text.size()) break;
    lineStart = lineEnd + 1;
  }
}

// Relies on the anchors being numbered row by row: 5 gives column 2 and row 1, middle right.
int column(gui::Anchor a) {
  return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int row(gui::Anchor a) {
  return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

}  // namespace

void layoutText(const std::string& text, const FontAtlas& atlas, const TextBox& box,
                std::vector<GlyphQuad>& out) {
  if (text.empty()) return;
  const float left = box.rect.x + box.padding.left;
  const float top = box.rect.y + box.padding.top;
  const float innerWidth = box.rect.width - box.padding.left - box.padding.right;
  const float innerHeight = box.rect.height - box.padding.top - box.padding.bottom;

  int lines = 0;
  forEachLine(text, atlas, innerWidth, box.wordWrap, [&](const Line&) { ++lines; });
  const float blockHeight = static_cast<float>(lines) * atlas.lineHeight();
  float y = top;
  if (row(box.alignment) == 1) y = top + (innerHeight - blockHeight) * 0.5f;
  if (row(box.alignment) == 2) y = top + innerHeight - blockHeight;
  y = std::round(y);

  forEachLine(text, atlas, innerWidth, box.wordWrap, [&](const Line& line) {
    float x = left;
    if (column(box.alignment) == 1) x = left + (innerWidth - line.width) * 0.5f;
    if (column(box.alignment) == 2) x = left + innerWidth - line.width;
    x = std::round(x);
    const float baseline = y + atlas.ascent();
    for (size_t pos = line.begin; pos < line.end;) {
      const Glyph& g = atlas.glyph(nextCodepoint(text, pos));
      // A glyph without area, such as a space, adds no quad but still moves the pen.
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        out.push_back(
            {{x + g.x0, baseline + g.y0, g.x1 - g.x0, g.y1 - g.y0}, {g.u0, g.v0, g.u1, g.v1}});
      }
      x += g.advance;
    }
    y += atlas.lineHeight();
  });
}

}  // namespace render
