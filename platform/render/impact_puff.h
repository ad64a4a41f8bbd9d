// Where a bullet strikes: a puff that grows, rises and fades at its object, which faces away from
// the surface struck (its forward is the surface normal). Dust where a bullet strikes the ground
// or scenery, a small pale puff with a short bright flash where it strikes an animal, so a miss
// shows where it went and a hit reads through the scope without any blood.
//
// The puff is `grains` soft round blobs thrown out around the normal (the same pattern at every
// strike, turned a little from one puff to the next), each growing from `size` by `growth` over
// the puff's `seconds` of scaled game time and fading as it goes: a paused game holds the puff,
// and tests read it frame by frame. The object removes itself when the puff is over.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>

namespace render {

class ImpactPuff : public engine::ComponentOf<ImpactPuff> {
 public:
  struct Grain {
    engine::Vec3 centre;  // world
    float size;           // metres across
    float opacity;        // 0..1
  };

  static void describe(engine::Binding<ImpactPuff>& b);

  // 0 at the strike, 1 at the puff's end; clamped.
  float progress(double now) const;
  // The puff's blobs at scaled game time `now`; none once it is over.
  std::vector<Grain> grains(double now) const;
  // How bright the strike's flash is: 1 at the strike, 0 at `flashSeconds` and after.
  float flashStrength(double now) const;

  void onAwake() override;

  float seconds = 1.2f;    // game time the puff lasts
  int32_t grainCount = 7;  // blobs
  float size = 0.35f;      // metres across a blob at the strike
  float growth = 1.1f;     // metres a blob grows by over the puff
  float spread = 0.7f;     // metres a blob travels out from the strike point
  float rise = 0.5f;       // metres the whole puff drifts up over its life
  float opacity = 0.85f;   // of a blob at the strike
  engine::Color color{0.58f, 0.5f, 0.38f, 1.0f};
  float flashSeconds = 0.0f;  // game time of the flash; 0 for none
  float flashSize = 0.6f;     // metres across
  engine::Color flashColor{1.0f, 0.9f, 0.7f, 1.0f};

 private:
  double m_struckAt = 0.0;
  float m_turn = 0.0f;  // degrees the pattern is turned about the normal
};

}  // namespace render
