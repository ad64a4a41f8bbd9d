// A picture being painted: shapes in design pixels laid over each other, each edge smoothed
// over one output pixel, then written as an 8-bit RGBA PNG.
#pragma once

#include "tools/make_textures/shapes.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace ui_art {

// A colour with straight alpha, each channel 0..1.
struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// 0xRRGGBB with an alpha.
Rgba hex(uint32_t rgb, float alpha = 1.0f);
// The colour with its red, green and blue scaled by `factor` (below 1 darker), alpha kept.
Rgba shade(Rgba colour, float factor);
Rgba withAlpha(Rgba colour, float alpha);

class Raster {
 public:
  // `designSize` in design pixels; the picture has designSize × scale output pixels, clear.
  Raster(glm::vec2 designSize, float scale);

  int width() const { return m_width; }
  int height() const { return m_height; }
  glm::vec2 designSize() const { return m_designSize; }

  // Lays `colour` over the picture inside the shape.
  void paint(const Shape& shape, Rgba colour);
  // The same with a colour that varies over the picture (gradients, shadows).
  void paint(const Shape& shape, const std::function<Rgba(glm::vec2)>& colourAt);

  // Rows top to bottom, 4 bytes a pixel, straight alpha.
  std::vector<uint8_t> rgba8() const;
  // The PNG file's bytes.
  std::string png() const;

 private:
  void blend(int x, int y, Rgba colour, float coverage);

  glm::vec2 m_designSize;
  float m_scale;
  int m_width;
  int m_height;
  std::vector<glm::vec4> m_premultiplied;
};

}  // namespace ui_art
