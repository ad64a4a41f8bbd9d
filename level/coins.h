// The cash mirror: the world's copy of the stored cash for the mission's earnings, and the
// starting purse of 600 for a player who has none.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>

namespace level {

class Coins : public engine::ComponentOf<Coins> {
 public:
  // Its static, the stored "Earnings" as of this frame, is the world's PlayState::earning.
  static void describe(engine::Binding<Coins>& b);

  void onAwake() override;
  void onUpdate() override;
};

}  // namespace level
