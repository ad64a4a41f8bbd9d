#include "platform/render/muzzle_flash.h"

#include "platform/engine/component_type.h"

#include <algorithm>

namespace render {

void MuzzleFlash::describe(engine::Binding<MuzzleFlash>& b) {
  b.name("MuzzleFlash")
      .field("seconds", &MuzzleFlash::seconds)
      .field("size", &MuzzleFlash::size)
      .field("color", &MuzzleFlash::color);
}

void MuzzleFlash::fire(double time) {
  m_firedAt = time;
  ++m_shots;
}

float MuzzleFlash::strength(double now) const {
  if (m_shots == 0 || seconds <= 0.0f) return 0.0f;
  const double age = now - m_firedAt;
  if (age < 0.0 || age >= static_cast<double>(seconds)) return 0.0f;
  // Fades quickest at the end: most of the flash's light is in its first frames.
  const float t = static_cast<float>(age) / seconds;
  return std::clamp(1.0f - t * t, 0.0f, 1.0f);
}

}  // namespace render
