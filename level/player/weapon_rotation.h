// A spinning display: the object turns about the world's up axis at 100 degrees per second of
// game time, so it stands still while the game is paused.
#pragma once

#include "platform/engine/component_of.h"

namespace level {

class Weapon_Rotation : public engine::ComponentOf<Weapon_Rotation> {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  static void describe(engine::Binding<Weapon_Rotation>& b);

  void onUpdate() override;
};

}  // namespace level
