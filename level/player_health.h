// The player's health, drained per frame by mauling and biting predators; used up, it loses the
// mission, and keeps it lost against a later success.
#pragma once

#include "platform/engine/component_of.h"

namespace level {

class PlayerHealth : public engine::ComponentOf<PlayerHealth> {
 public:
  // Its static, the health, is the world's PlayState::playerhealth: 100 at every level start;
  // 0 or less is dead (a predator's last bite may go slightly below).
  static void describe(engine::Binding<PlayerHealth>& b);

  void onAwake() override;
  void onUpdate() override;
};

}  // namespace level
