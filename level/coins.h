// The cash mirror: a process-wide copy of the stored cash for the mission's earnings, and the
// starting purse of 600 for a player who has none.
#pragma once

#include "platform/engine/component_type.h"

#include <cstdint>

namespace level {

class Coins : public engine::ComponentOf<Coins> {
 public:
  static void describe(engine::Binding<Coins>& b) {
    b.name("Coins").staticField("earning", &earning);
  }

  // The stored "Earnings" as of this frame.
  static int32_t earning;

  void onAwake() override;
  void onUpdate() override;
};

}  // namespace level
