/*
 * Loads a font file into memory, bakes one pixel size of it into a coverage bitmap and decodes the
 * text that selects its glyphs. FontFace::load checks the table directory before stb_truetype
 * parses the bytes, and FontAtlas then packs two character ranges from that face. To lay out text,
 * a caller feeds each code point from nextCodepoint to FontAtlas::glyph, which falls back to '?'
 * outside the ranges.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace render {

// Defined here so that the header needs no stb_truetype include. The stbtt_fontinfo points into
// the face's m_data, so those bytes must stay in place as long as it is used.
struct FontFace::Info {
  stbtt_fontinfo font;
};

namespace {

constexpr int kAsciiFirst = 32;
constexpr int kAsciiCount = 95;
constexpr int kLatin1First = 160;
constexpr int kLatin1Count = 96;

// Big-endian, as font files store their numbers: bytes 00 01 00 00 give 0x00010000. The caller
// makes sure that at + 3 is inside the data.
uint32_t readU32(const std::vector<unsigned char>& d, size_t at) {
  return uint32_t{d[at]} << 24 | uint32_t{d[at + 1]} << 16 | uint32_t{d[at + 2]} << 8 | d[at + 3];
}

// stb_truetype trusts the file's table directory, so a file is checked first: a TrueType or
// OpenType signature and every table inside the file.
bool tableDirectoryFits(const std::vector<unsigned char>& d) {
  if (d.size() < 12) return false;
  const uint32_t tag = readU32(d, 0);
  if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4f54544fu /* OTTO */) {
    return false;
  }
  const size_t tables = size_t{d[4]} << 8 | d[5];
  // A 12-byte header is followed by 16 bytes per table, so two tables need at least 44 bytes. Past
  // this check the loop can read every record.
  if (tables == 0 || d.size() < 12 + tables * 16) return false;
  for (size_t t = 0; t < tables; ++t) {
    const size_t record = 12 + t * 16;
    // Held in 64 bits so the sum below cannot wrap: 0xfffffff0 + 0x20 would be 0x10 in 32 bits and
    // pass.
    const uint64_t offset = readU32(d, record + 8);
    const uint64_t length = readU32(d, record + 12);
    if (offset + length > d.size()) return false;
  }
  return true;
}

}  // namespace

std::vector<std::filesystem::path> defaultFontCandidates(const std::filesystem::path& assetRoot) {
  return {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      assetRoot / "fonts" / "DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
  };
}

std::unique_ptr<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "font " + file.string() + ": cannot be read";
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  face->m_file = file;
  face->m_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  face->m_info = std::make_unique<Info>();
  // The order matters: the short circuit keeps stb_truetype away from data that failed the check,
  // an empty file included.
  if (!tableDirectoryFits(face->m_data) ||
      !stbtt_InitFont(&face->m_info->font, face->m_data.data(), 0)) {
    error = "font " + file.string() + ": not a TrueType font";
    return nullptr;
  }
  return face;
}

// Defaulted here because deleting m_info needs the complete Info type, which the header only
// declares.
FontFace::~FontFace() = default;

FontAtlas::FontAtlas(const FontFace& face, int pixelSize) : m_pixelSize(std::max(pixelSize, 1)) {
  const stbtt_fontinfo& font = face.m_info->font;
  const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(m_pixelSize));
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
  m_ascent = std::round(static_cast<float>(ascent) * scale);
  // The descent is negative below the baseline, so subtracting it adds its depth. With ascent
  // 1900, descent -500, no gap and a scale of 0.01, the ascent is 19 pixels and the line height
  // 24.
  m_lineHeight = std::round(static_cast<float>(ascent - descent + lineGap) * scale);

  std::vector<stbtt_packedchar> ascii(kAsciiCount);
  std::vector<stbtt_packedchar> latin1(kLatin1Count);
  stbtt_pack_range ranges[2] = {};
  ranges[0].font_size = static_cast<float>(m_pixelSize);
  ranges[0].first_unicode_codepoint_in_range = kAsciiFirst;
  ranges[0].num_chars = kAsciiCount;
  ranges[0].chardata_for_range = ascii.data();
  ranges[1] = ranges[0];
  ranges[1].first_unicode_codepoint_in_range = kLatin1First;
  ranges[1].num_chars = kLatin1Count;
  ranges[1].chardata_for_range = latin1.data();

  // About 200 glyphs of at most size x size each; grow the square until they fit.
  m_width = 128;
  while (static_cast<long>(m_width) * m_width < 200L * m_pixelSize * m_pixelSize / 2) m_width *= 2;
  // The starting side comes from half the worst-case area: at 32 pixels that is 102400, so 128 and
  // 256 are too small and packing starts at 512. Each failed attempt doubles the side and packs
  // everything again, until it fits or the side has reached 4096.
  for (;; m_width *= 2) {
    m_height = m_width;
    m_coverage.assign(static_cast<size_t>(m_width) * m_height, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, m_coverage.data(), m_width, m_height, 0, 1, nullptr)) break;
    const int packed = stbtt_PackFontRanges(&pack, face.m_data.data(), 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (packed || m_width >= 4096) break;
  }

  const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
  // Offsets and advance stay in pixels, while the atlas rectangle is divided by the bitmap's size:
  // x0 = 128 in a 512-wide atlas becomes u0 = 0.25.
  const auto toGlyph = [&](const stbtt_packedchar& c) {
    return Glyph{c.xoff,   c.yoff,   c.xoff2,  c.yoff2,   c.x0 / w,
                 c.y0 / h, c.x1 / w, c.y1 / h, c.xadvance};
  };
  std::transform(ascii.begin(), ascii.end(), std::back_inserter(m_ascii), toGlyph);
  std::transform(latin1.begin(), latin1.end(), std::back_inserter(m_latin1), toGlyph);
}

const Glyph& FontAtlas::glyph(uint32_t codepoint) const {
  // Glyphs are stored in code point order, so the index is the distance from the range's first:
  // 'A' (65) is entry 33.
  if (codepoint >= kAsciiFirst && codepoint < kAsciiFirst + kAsciiCount) {
    return m_ascii[codepoint - kAsciiFirst];
  }
  if (codepoint >= kLatin1First && codepoint < kLatin1First + kLatin1Count) {
    return m_latin1[codepoint - kLatin1First];
  }
  return m_ascii['?' - kAsciiFirst];
}

// The caller must keep pos below text.size(). At least one byte is consumed per call, so a loop
// over the text ends even on malformed input. For example, C3 A9 gives 3 from the lead byte, then
// 3 << 6 | 0x29 = 0xE9.
uint32_t nextCodepoint(const std::string& text, size_t& pos) {
  constexpr uint32_t kReplacement = 0xfffd;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos++);
  if (lead < 0x80) return lead;
  int extra = 0;
  uint32_t cp = 0;
  if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    cp = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    cp = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks the sequence is not consumed; the next call reads it as a lead byte, so
    // a valid character after a truncated one survives.
    if (pos >= text.size() || (byte(pos) & 0xc0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(pos++) & 0x3f);
  }
  return cp;
}

}  // namespace render
