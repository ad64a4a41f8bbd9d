#include "platform/render/effect_images.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Fills each pixel with `light(x, y)`, x and y from -1 to 1 across the square.
template <class Light>
std::vector<uint8_t> drawn(int size, Light light) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const auto v = static_cast<uint8_t>(std::lround(std::clamp(light(x, y), 0.0f, 1.0f) * 255));
      uint8_t* p = &rgba[(static_cast<size_t>(row) * size + column) * 4];
      p[0] = p[1] = p[2] = p[3] = v;
    }
  }
  return rgba;
}

}  // namespace

std::vector<uint8_t> flashStarImage(int size, int rays) {
  const float half = 0.5f * static_cast<float>(std::max(rays, 1));
  return drawn(size, [half](float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    if (r >= 1.0f) return 0.0f;
    const float core = std::exp(-r * r / 0.03f);
    const float halo = 0.35f * std::exp(-r * r / 0.12f);
    // |cos(half * angle)| peaks `rays` times around the circle; a high power makes them thin.
    const float across = std::pow(std::abs(std::cos(half * std::atan2(y, x))), 24.0f);
    const float ray = across * std::pow(1.0f - r, 1.5f);
    return std::max(core + halo, ray);
  });
}

std::vector<uint8_t> glowImage(int size) {
  return drawn(size, [](float x, float y) {
    const float falloff = std::max(0.0f, 1.0f - (x * x + y * y));
    return falloff * falloff;
  });
}

std::vector<uint8_t> puffImage(int size) {
  return drawn(size, [](float x, float y) {
    const float angle = std::atan2(y, x);
    // A few lobes around the edge, so a blob reads as a cloud and not a disc.
    const float lumps =
        1.0f + 0.1f * std::sin(5.0f * angle) + 0.07f * std::sin(9.0f * angle + 1.0f);
    const float r = std::sqrt(x * x + y * y) * lumps;
    const float t = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  });
}

}  // namespace render
