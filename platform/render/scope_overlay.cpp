/*
 * Computes two square RGBA images pixel by pixel, the scope's mask with its reticle and the glow
 * of a shot. Each has one fixed colour and puts its shape in alpha alone. Both measure from pixel
 * centres and use the same radius, 0.49 of the size, so the glow fits the scope's round window.
 */
#include "platform/render/scope_overlay.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Coverage of a line of half-width `halfWidth` at distance `d`, with a one-pixel soft edge.
float lineCoverage(float d, float halfWidth) {
  // With a half-width of 2, coverage is 1 up to a distance of 1.5, 0.5 at 2, and 0 from 2.5 on.
  return std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f);
}

}  // namespace

std::vector<uint8_t> scopeImage(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
  const float centre = 0.5f * static_cast<float>(size);
  const float radius = 0.49f * static_cast<float>(size);
  // The lower limits keep the lines visible in small images: at size 1024 thin is 1 and post 8,
  // while at 128 they would be 0.125 and 1 but are held at 0.5 and 2.
  const float thin = std::max(0.5f, size / 1024.0f);
  const float post = std::max(2.0f, size / 128.0f);
  const float postStart = 0.55f * radius;  // the heavy posts stop short of the centre
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre;
      const float dy = static_cast<float>(y) + 0.5f - centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      float alpha = std::clamp(r - radius + 0.5f, 0.0f, 1.0f);
      float reticle = std::max(lineCoverage(std::abs(dx), thin), lineCoverage(std::abs(dy), thin));
      if (std::abs(dy) > postStart) reticle = std::max(reticle, lineCoverage(std::abs(dx), post));
      if (std::abs(dx) > postStart) reticle = std::max(reticle, lineCoverage(std::abs(dy), post));
      alpha = std::max(alpha, reticle * 0.9f);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = 0;
      p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return rgba;
}

std::vector<uint8_t> scopeFlashImage(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
  const float centre = 0.5f * static_cast<float>(size);
  const float radius = 0.49f * static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre) / radius;
      const float dy = (static_cast<float>(y) + 0.5f - centre) / radius;  // down is positive
      const float r = std::sqrt(dx * dx + dy * dy);
      // r is a fraction of the radius here, so the distance to the rim is scaled back to pixels to
      // keep the soft edge one pixel wide.
      const float inside = std::clamp((1.0f - r) * radius + 0.5f, 0.0f, 1.0f);
      const float t = std::clamp((r - 0.6f) / 0.4f, 0.0f, 1.0f);
      const float ring = t * t * (3.0f - 2.0f * t);
      const float b = std::clamp((dy + 0.2f) / 1.2f, 0.0f, 1.0f);
      // Rises smoothly from 0.12 at dy -0.2 and above it to 1 at the lower rim; at dy 0.4, b is
      // 0.5 and the factor 0.56.
      const float bottom = 0.12f + 0.88f * b * b * (3.0f - 2.0f * b);
      const float light = inside * std::min(1.0f, 0.12f + ring * bottom);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(light * 255.0f));
    }
  }
  return rgba;
}

}  // namespace render
