#include "tools/make_textures/digits.h"

#include "tools/make_textures/shapes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ui_art {

namespace {
// The segments a, b, c, d, e, f, g (top, upper right, lower right, bottom, lower left, upper
// left, middle) lit for each digit.
constexpr std::array<uint8_t, 10> kDigitSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

void drawDigit(Raster& r, int value, glm::vec2 topLeft, glm::vec2 size, float stroke, Rgba colour) {
  const float l = topLeft.x;
  const float rt = topLeft.x + size.x;
  const float t = topLeft.y;
  const float m = topLeft.y + size.y * 0.5f;
  const float b = topLeft.y + size.y;
  const std::array<std::array<glm::vec2, 2>, 7> segments{{{{{l, t}, {rt, t}}},
                                                          {{{rt, t}, {rt, m}}},
                                                          {{{rt, m}, {rt, b}}},
                                                          {{{l, b}, {rt, b}}},
                                                          {{{l, m}, {l, b}}},
                                                          {{{l, t}, {l, m}}},
                                                          {{{l, m}, {rt, m}}}}};
  // A one is a single stroke down the middle, so it does not lean on its neighbour.
  if (value == 1) {
    const float x = topLeft.x + size.x * 0.5f;
    r.paint(segment({x, t}, {x, b}, stroke), colour);
    return;
  }
  const uint8_t lit = kDigitSegments[static_cast<size_t>(value)];
  for (size_t i = 0; i < segments.size(); ++i) {
    if (lit & (1u << i)) r.paint(segment(segments[i][0], segments[i][1], stroke), colour);
  }
}

void drawNumber(Raster& r, int value, glm::vec2 centre, glm::vec2 size, float stroke, Rgba colour) {
  std::vector<int> digits;
  for (int v = value; v > 0 || digits.empty(); v /= 10) digits.insert(digits.begin(), v % 10);
  const float gap = size.x * 0.7f;
  const float width =
      static_cast<float>(digits.size()) * size.x + static_cast<float>(digits.size() - 1) * gap;
  float x = centre.x - width * 0.5f;
  for (int d : digits) {
    drawDigit(r, d, {x, centre.y - size.y * 0.5f}, size, stroke, colour);
    x += size.x + gap;
  }
}

}  // namespace ui_art
