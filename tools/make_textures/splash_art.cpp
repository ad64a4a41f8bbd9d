#include "tools/make_textures/splash_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui_art {

namespace {

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A ridge line across the picture: the polygon under `heights`, spaced evenly from x 0 to the
// picture's width, closed along the bottom edge.
Shape ridge(glm::vec2 size, const std::vector<float>& heights) {
  std::vector<glm::vec2> corners;
  const float step = size.x / static_cast<float>(heights.size() - 1);
  for (size_t i = 0; i < heights.size(); ++i) {
    corners.push_back({step * static_cast<float>(i), heights[i]});
  }
  corners.push_back({size.x + 2.0f, size.y + 2.0f});
  corners.push_back({-2.0f, size.y + 2.0f});
  return polygon(std::move(corners));
}

// The stag standing on the near ridge, facing left, its hooves at `feet`.
void stag(Raster& r, glm::vec2 feet, Rgba colour) {
  const glm::vec2 f = feet;
  r.paint(box(f + glm::vec2(0.0f, -30.0f), {22.0f, 9.0f}, 8.0f), colour);
  for (float x : {-17.0f, -11.0f, 12.0f, 18.0f}) {
    r.paint(segment(f + glm::vec2(x, -26.0f), f + glm::vec2(x * 0.9f, 0.0f), 1.8f), colour);
  }
  r.paint(segment(f + glm::vec2(-16.0f, -34.0f), f + glm::vec2(-26.0f, -54.0f), 5.0f), colour);
  r.paint(segment(f + glm::vec2(-26.0f, -55.0f), f + glm::vec2(-37.0f, -51.0f), 3.2f), colour);
  r.paint(segment(f + glm::vec2(21.0f, -34.0f), f + glm::vec2(26.0f, -27.0f), 2.0f), colour);
  // The antlers: two beams with three tines each.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 base = f + glm::vec2(-25.0f + side * 3.0f, -59.0f);
    const glm::vec2 top = base + glm::vec2(side * 13.0f + 2.0f, -23.0f);
    r.paint(segment(base, top, 1.3f), colour);
    for (float t : {0.3f, 0.6f, 0.9f}) {
      const glm::vec2 at = base + (top - base) * t;
      r.paint(segment(at, at + glm::vec2(-6.0f + side * 3.0f, -7.0f), 1.0f), colour);
    }
  }
}

}  // namespace

void drawSplash(Raster& r) {
  const glm::vec2 size = r.designSize();
  const Shape everything = box(size * 0.5f, size * 0.5f + 2.0f);
  const Rgba skyTop = hex(0x1d2a38);
  const Rgba skyLow = hex(0xd98a4a);
  r.paint(everything, [&](glm::vec2 p) {
    return mix(skyTop, skyLow, std::clamp(p.y / (size.y * 0.75f), 0.0f, 1.0f));
  });
  const glm::vec2 sun{size.x * 0.7f, size.y * 0.36f};
  r.paint(circle(sun, 34.0f), hex(0xf3c46a));
  r.paint(circle(sun, 52.0f), withAlpha(hex(0xf3c46a), 0.18f));

  r.paint(ridge(size, {200, 180, 150, 170, 130, 160, 185, 150, 140, 175, 190}), hex(0x5a4f5c));
  r.paint(ridge(size, {250, 235, 215, 228, 205, 222, 240, 210, 226, 244, 232}), hex(0x3b3a3e));
  const Rgba near = hex(0x1c1f1a);
  r.paint(ridge(size, {300, 288, 276, 262, 258, 266, 284, 300, 296, 290, 306}), near);
  stag(r, {size.x * 0.36f, 262.0f}, near);

  // The reticle over the stag: a ring, the cross with a gap at its centre and a red dot.
  const glm::vec2 aim{size.x * 0.36f - 6.0f, 228.0f};
  const Rgba hair = withAlpha(hex(0xf2e6c8), 0.85f);
  r.paint(outline(circle(aim, 58.0f), 1.6f), hair);
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    r.paint(segment(aim + d * 12.0f, aim + d * 72.0f, 0.9f), hair);
  }
  r.paint(circle(aim, 2.2f), hex(0xc8352a));

  // A dark band low on the picture for the title the splash scene writes over it.
  r.paint(box({size.x * 0.5f, size.y - 30.0f}, {size.x * 0.5f + 2.0f, 30.0f}),
          withAlpha(hex(0x0b0d0a), 0.55f));
}

}  // namespace ui_art
