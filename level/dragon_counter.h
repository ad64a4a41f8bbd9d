// The kill counter of a level scene: the mission's kill target and the kills made so far. When
// the target is met it freezes the countdown at once and wins the mission 2 s later.
#pragma once

#include "platform/engine/component_type.h"
#include "platform/engine/routine.h"

#include <cstdint>

namespace level {

class DragonCounter : public engine::ComponentOf<DragonCounter> {
 public:
  static void describe(engine::Binding<DragonCounter>& b) {
    b.name("DragonCounter")
        .field("totalkilled", &DragonCounter::totalkilled)
        .staticField("totalanimals", &totalanimals)
        .staticField("killedanimals", &killedanimals)
        .staticField("headshoots", &headshoots)
        .staticField("bodyshoots", &bodyshoots);
  }

  // Kill target: set by the selection screen before it loads the level; kept across loads.
  static int32_t totalanimals;
  // Kills of every animal but the stags; the animals add 1 each in the frame they die.
  static int32_t killedanimals;
  // Stags killed by a head shot and by a body shot.
  static int32_t headshoots;
  static int32_t bodyshoots;

  // Stag kills as of this frame.
  int32_t totalkilled = 0;

  void onAwake() override;
  // Every frame, also while play is not running.
  void onUpdate() override;

 private:
  void targetMet();
  engine::Routine waitcomplete();
};

}  // namespace level
