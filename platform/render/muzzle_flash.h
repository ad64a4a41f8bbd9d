// A gun's muzzle flash: a short, bright, warm flare at its object (the barrel tip) that the gun
// sets off at each shot. How bright it is comes from the shot's scaled game time alone, so a
// paused game holds the flare and tests can read it frame by frame. The renderer draws it as a
// star facing the camera with a short flame cone along the object's forward direction; through a
// scope (the flash under the zoomed camera), as an orange glow inside the scope's edge instead.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>

namespace render {

class MuzzleFlash : public engine::ComponentOf<MuzzleFlash> {
 public:
  static void describe(engine::Binding<MuzzleFlash>& b);

  // A shot at scaled game time `time`.
  void fire(double time);
  // 1 at the shot, falling to 0 at `seconds` after it; 0 before any shot.
  float strength(double now) const;
  // Shots so far: each turns the star a little, so successive flashes differ.
  int32_t shots() const { return m_shots; }

  float seconds = 0.065f;  // game time the flare lasts
  float size = 0.14f;      // metres across the star at full strength
  engine::Color color{1.0f, 0.72f, 0.32f, 1.0f};

 private:
  double m_firedAt = 0.0;
  int32_t m_shots = 0;
};

}  // namespace render
