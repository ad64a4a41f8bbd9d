// Drag-to-turn: while the primary pointer button is held, the horizontal pointer movement turns
// the object about the vertical axis (a showcase that the player spins with a finger).
#pragma once

#include "platform/engine/component_of.h"

namespace level {

class Cameramove_New : public engine::ComponentOf<Cameramove_New> {
 public:
  // Degrees of yaw per unit of the "Mouse X" axis per xSpeed.
  static constexpr float kAxisScale = 0.02f;

  static void describe(engine::Binding<Cameramove_New>& b);

  void onUpdate() override;

  float xSpeed = 200.0f;
  float x = 0.0f;  // present yaw, degrees
};

}  // namespace level
