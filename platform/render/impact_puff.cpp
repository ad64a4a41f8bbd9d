/*
 * Turns one strike into blobs and a flash whose look depends only on the game time passed in.
 * onAwake stamps the strike time and the pattern's turn and books the object's removal; the const
 * queries then work from those two values, so asking twice for the same time gives the same answer
 * while the object and its settings stay unchanged.
 */
#include "platform/render/impact_puff.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

void ImpactPuff::describe(engine::Binding<ImpactPuff>& b) {
  b.name("ImpactPuff")
      .field("seconds", &ImpactPuff::seconds)
      .field("grainCount", &ImpactPuff::grainCount)
      .field("size", &ImpactPuff::size)
      .field("growth", &ImpactPuff::growth)
      .field("spread", &ImpactPuff::spread)
      .field("rise", &ImpactPuff::rise)
      .field("opacity", &ImpactPuff::opacity)
      .field("color", &ImpactPuff::color)
      .field("flashSeconds", &ImpactPuff::flashSeconds)
      .field("flashSize", &ImpactPuff::flashSize)
      .field("flashColor", &ImpactPuff::flashColor);
}

namespace {
// The golden angle: successive grains, and successive puffs, never line up.
constexpr float kGoldenDegrees = 137.5f;
}  // namespace

void ImpactPuff::onAwake() {
  engine::World& w = *world();
  m_struckAt = w.time();
  // The remainder keeps the angle small enough for a float to still hold fractions of a degree.
  m_turn = kGoldenDegrees * static_cast<float>(w.frameCount() % 1000);
  // The longer of puff and flash decides, so neither is cut short; negative settings count as
  // zero.
  w.destroy(gameObject(), std::max({seconds, flashSeconds, 0.0f}));
}

float ImpactPuff::progress(double now) const {
  // Avoids dividing by zero: a puff without duration counts as over, though its flash may still
  // show.
  if (seconds <= 0.0f) return 1.0f;
  return std::clamp(static_cast<float>(now - m_struckAt) / seconds, 0.0f, 1.0f);
}

float ImpactPuff::flashStrength(double now) const {
  if (flashSeconds <= 0.0f) return 0.0f;
  const double age = now - m_struckAt;
  if (age < 0.0 || age >= static_cast<double>(flashSeconds)) return 0.0f;
  return 1.0f - static_cast<float>(age) / flashSeconds;
}

std::vector<ImpactPuff::Grain> ImpactPuff::grains(double now) const {
  std::vector<Grain> out;
  const float t = progress(now);
  if (t >= 1.0f || grainCount <= 0) return out;
  const engine::Transform& at = transform();
  const engine::Vec3 normal = at.forward();
  const engine::Vec3 across = at.right();
  const engine::Vec3 along = at.up();
  // Fast out at first, then hanging in the air: most of the travel is in the first third.
  const float out01 = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  // Halfway through, at t = 0.5, a blob has made 0.875 of its travel and keeps 0.25 of its
  // opacity.
  const float fade = (1.0f - t) * (1.0f - t);
  out.reserve(static_cast<size_t>(grainCount));
  for (int32_t i = 0; i < grainCount; ++i) {
    // Runs from 0 to just under 1: with 7 grains the last has k = 6/7, so a tilt of about 0.82.
    const float k = static_cast<float>(i) / static_cast<float>(grainCount);
    const float angle = glm::radians(m_turn + kGoldenDegrees * static_cast<float>(i));
    // Mostly out along the normal, tilted sideways more for the later grains.
    const float tilt = 0.35f + 0.55f * k;
    const engine::Vec3 side = std::cos(angle) * across + std::sin(angle) * along;
    const engine::Vec3 heading = glm::normalize(normal + side * tilt);
    const float reach = spread * (0.55f + 0.45f * k) * out01;
    const engine::Vec3 centre = at.position() + heading * reach + engine::kUp * (rise * t);
    out.push_back({centre, size * (1.0f - 0.3f * k) + growth * out01, opacity * fade});
  }
  return out;
}

}  // namespace render
