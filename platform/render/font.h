// TrueType faces and their baked glyph atlases (stb_truetype). A face is read once; an atlas
// holds one pixel size of it: printable ASCII and Latin-1, packed into one coverage bitmap.
// Characters outside those ranges are drawn as '?'.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace render {

// Where the game's default font (DejaVu Sans, Debian's fonts-dejavu-core) is looked for, in
// order; `assetRoot` contributes fonts/DejaVuSans.ttf.
std::vector<std::filesystem::path> defaultFontCandidates(const std::filesystem::path& assetRoot);

class FontFace {
 public:
  // Reads a .ttf file; nothing (with `error` naming the file) when it is missing or no font.
  static std::unique_ptr<FontFace> load(const std::filesystem::path& file, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::filesystem::path& file() const { return m_file; }

 private:
  friend class FontAtlas;
  FontFace() = default;
  struct Info;
  std::filesystem::path m_file;
  std::vector<unsigned char> m_data;
  std::unique_ptr<Info> m_info;
};

// One glyph: its quad relative to the pen on the baseline (y down), its atlas rectangle in 0..1
// texture coordinates, and how far the pen moves after it. All in pixels.
struct Glyph {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  float advance;
};

class FontAtlas {
 public:
  FontAtlas(const FontFace& face, int pixelSize);

  int pixelSize() const { return m_pixelSize; }
  // The glyph of a code point, '?' for one the atlas lacks.
  const Glyph& glyph(uint32_t codepoint) const;
  float ascent() const { return m_ascent; }          // baseline below the line's top
  float lineHeight() const { return m_lineHeight; }  // top of one line to the next

  int width() const { return m_width; }
  int height() const { return m_height; }
  // Coverage 0..255, rows top to bottom.
  const std::vector<uint8_t>& coverage() const { return m_coverage; }

 private:
  int m_pixelSize;
  float m_ascent = 0.0f;
  float m_lineHeight = 0.0f;
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_coverage;
  std::vector<Glyph> m_ascii;   // 32..126
  std::vector<Glyph> m_latin1;  // 160..255
};

// Decodes the UTF-8 code point at `pos` and advances past it; a malformed byte reads as U+FFFD.
uint32_t nextCodepoint(const std::string& text, size_t& pos);

}  // namespace render
