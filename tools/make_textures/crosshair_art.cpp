#include "tools/make_textures/crosshair_art.h"

#include "tools/make_textures/palette.h"
#include "tools/make_textures/shapes.h"

namespace ui_art {

void drawCrosshair(Raster& r) {
  const glm::vec2 c = r.designSize() * 0.5f;
  const float reach = c.x - 3.0f;
  constexpr float kGap = 6.0f;
  const glm::vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // The ink first, wider, so every light stroke has a dark edge round it.
  for (glm::vec2 d : ways)
    r.paint(segment(c + d * kGap, c + d * reach, 2.6f), withAlpha(kInk, 0.75f));
  r.paint(circle(c, 3.0f), withAlpha(kInk, 0.75f));
  for (glm::vec2 d : ways) r.paint(segment(c + d * kGap, c + d * reach, 1.1f), kCream);
  r.paint(circle(c, 1.6f), hex(0xe04a36));
}

}  // namespace ui_art
