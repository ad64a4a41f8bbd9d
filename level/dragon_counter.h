// The kill counter of a level scene: the mission's kill target and the kills made so far. When
// the target is met it freezes the countdown at once and wins the mission 2 s later.
#pragma once

#include "level/play_state.h"
#include "platform/engine/component_of.h"
#include "platform/engine/routine.h"

#include <cstdint>

namespace level {

class DragonCounter : public engine::ComponentOf<DragonCounter> {
 public:
  // Its statics (the kill target, set by the selection screen before it loads the level, and
  // the kills, to which the animals add 1 each in the frame they die) are the world's PlayState.
  static void describe(engine::Binding<DragonCounter>& b);

  // Stag kills as of this frame.
  int32_t totalkilled = 0;

  void onAwake() override;
  // Every frame, also while play is not running, after the animals' updates: a kill freezes
  // the countdown in the frame it is made, before the countdown's next step.
  void onLateUpdate() override;

 private:
  void targetMet();
  engine::Routine waitcomplete();
};

}  // namespace level
