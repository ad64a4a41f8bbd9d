// The player's health, drained per frame by mauling and biting predators; used up, it loses the
// mission, and keeps it lost against a later success.
#pragma once

#include "platform/engine/component_type.h"

namespace level {

class PlayerHealth : public engine::ComponentOf<PlayerHealth> {
 public:
  static void describe(engine::Binding<PlayerHealth>& b) {
    b.name("PlayerHealth").staticField("playerhealth", &playerhealth);
  }

  // 100 at every level start; 0 or less is dead (a predator's last bite may go slightly below).
  static float playerhealth;

  void onAwake() override;
  void onUpdate() override;
};

}  // namespace level
