/*
 * Turns the stored look speed into one of the offered steps, and lets the settings row show it and
 * move it. The store holds the only copy, so the text and the player's input agree without
 * notifying each other.
 */
#include "level/player/look_speed.h"

#include "level/earnings.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "progress/progress_keys.h"

#include <cstdlib>
#include <string>

namespace level {

namespace {

constexpr int kStandardPercent = 100;

int stepIndex(int percent) {
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(kLookSpeedSteps.size()); ++i) {
    // The strict comparison leaves a tie with the slower step: 90 is 10 away from both 80 and 100
    // and gives 80.
    if (std::abs(kLookSpeedSteps[i] - percent) < std::abs(kLookSpeedSteps[nearest] - percent)) {
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace

int lookSpeedPercent(const store::Store& store) {
  const int stored = store.getInt(progress::keys::LookSpeed);
  return stored <= 0 ? kStandardPercent : kLookSpeedSteps[stepIndex(stored)];
}

void LookSettings::describe(engine::Binding<LookSettings>& b) {
  using C = LookSettings;
  b.name("LookSettings")
      .field("SpeedText", &C::SpeedText)
      .op("Slower", &C::Slower)
      .op("Faster", &C::Faster);
}

void LookSettings::onUpdate() {
  if (ui::Text* text = SpeedText.get()) {
    text->SetText("Look speed: " + std::to_string(lookSpeedPercent(world()->store())) + "%");
  }
}

void LookSettings::Slower() {
  step(-1);
}

void LookSettings::Faster() {
  step(1);
}

void LookSettings::step(int by) {
  store::Store& store = world()->store();
  // Steps from the snapped value: a stored 110 counts as 100, so one step up saves 125. Past
  // either end nothing is written.
  const int at = stepIndex(lookSpeedPercent(store)) + by;
  if (at < 0 || at >= static_cast<int>(kLookSpeedSteps.size())) return;
  saveInt(store, world()->log(), progress::keys::LookSpeed, kLookSpeedSteps[at]);
}

}  // namespace level
