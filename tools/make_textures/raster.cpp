/*
 * Turns layers of shapes into PNG bytes. Each paint call walks the picture in blocks, turns the
 * shape's distance at a pixel's centre into edge coverage and blends the colour over what is
 * already there, so the order of calls decides what lies on top. Pixels stay premultiplied floats
 * until rgba8 makes straight-alpha bytes of them, which png hands to the stb encoder.
 */
#include "tools/make_textures/raster.h"

#include <algorithm>
#include <cmath>
#include <stb_image_write.h>
#include <stdexcept>

namespace ui_art {

namespace {

uint8_t toByte(float v) {
  // Clamping comes first, since shade can push a channel above 1 and the byte would wrap; 0.5
  // gives 127.5, rounded to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The encoder's write callback: context is the string that png passes in, and appending keeps the
// bytes in order however many pieces arrive.
void appendTo(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

Rgba hex(uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgb & 0xFFu) / 255.0f,
          alpha};
}

Rgba shade(Rgba colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

Rgba withAlpha(Rgba colour, float alpha) {
  return {colour.r, colour.g, colour.b, alpha};
}

Raster::Raster(glm::vec2 designSize, float scale)
    : m_designSize(designSize),
      m_scale(scale),
      m_width(static_cast<int>(std::lround(designSize.x * scale))),
      m_height(static_cast<int>(std::lround(designSize.y * scale))),
      m_premultiplied(static_cast<size_t>(m_width) * static_cast<size_t>(m_height),
                      glm::vec4(0.0f)) {}

void Raster::paint(const Shape& shape, Rgba colour) {
  paint(shape, [colour](glm::vec2) { return colour; });
}

// Shapes are distance bounds (no point is nearer the edge than they say), so one distance at a
// block's centre tells a block wholly outside, skipped, or wholly inside, fully covered.
void Raster::paint(const Shape& shape, const std::function<Rgba(glm::vec2)>& colourAt) {
  constexpr int kBlock = 8;
  // Half a block's diagonal plus one output pixel, in design pixels: 5.66 + 1 = 6.66 at scale 1,
  // 3.33 at scale 2.
  const float reach = (kBlock * 0.5f * std::sqrt(2.0f) + 1.0f) / m_scale;
  for (int by = 0; by < m_height; by += kBlock) {
    for (int bx = 0; bx < m_width; bx += kBlock) {
      const int endX = std::min(bx + kBlock, m_width);
      const int endY = std::min(by + kBlock, m_height);
      const glm::vec2 centre =
          glm::vec2(static_cast<float>(bx + endX), static_cast<float>(by + endY)) * 0.5f / m_scale;
      const float d = shape(centre);
      if (d > reach) continue;
      const bool inside = d < -reach;
      for (int y = by; y < endY; ++y) {
        for (int x = bx; x < endX; ++x) {
          const glm::vec2 p =
              (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / m_scale;
          // The edge itself gives 0.5; a pixel centre a quarter of an output pixel outside gives
          // 0.25, and half a pixel or more outside gives 0.
          const float coverage = inside ? 1.0f : std::clamp(0.5f - shape(p) * m_scale, 0.0f, 1.0f);
          if (coverage > 0.0f) blend(x, y, colourAt(p), coverage);
        }
      }
    }
  }
}

void Raster::blend(int x, int y, Rgba colour, float coverage) {
  const float a = colour.a * coverage;
  glm::vec4& dst = m_premultiplied[static_cast<size_t>(y) * static_cast<size_t>(m_width) +
                                   static_cast<size_t>(x)];
  // Source-over with premultiplied colour: half-covered opaque paint over opaque paint keeps alpha
  // at 0.5 + 1 × 0.5 = 1.
  dst = glm::vec4(colour.r * a, colour.g * a, colour.b * a, a) + dst * (1.0f - a);
}

std::vector<uint8_t> Raster::rgba8() const {
  std::vector<uint8_t> out;
  out.reserve(m_premultiplied.size() * 4);
  for (const glm::vec4& p : m_premultiplied) {
    const uint8_t alpha = toByte(p.a);
    // Fully clear pixels carry no colour, so the PNG packs them tightly.
    const float unpremultiply = alpha == 0 ? 0.0f : 1.0f / p.a;
    out.push_back(toByte(p.r * unpremultiply));
    out.push_back(toByte(p.g * unpremultiply));
    out.push_back(toByte(p.b * unpremultiply));
    out.push_back(alpha);
  }
  return out;
}

std::string Raster::png() const {
  const std::vector<uint8_t> pixels = rgba8();
  std::string bytes;
  if (!stbi_write_png_to_func(appendTo, &bytes, m_width, m_height, 4, pixels.data(), m_width * 4)) {
    throw std::runtime_error("the PNG encoder refused a " + std::to_string(m_width) + " x " +
                             std::to_string(m_height) + " picture");
  }
  return bytes;
}

}  // namespace ui_art
