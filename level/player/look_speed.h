// How fast a look drag turns the view: the player's choice of a few steps around the standard
// speed, stored under "LookSpeed" in percent (progress_keys.h) and set in the settings panel.
// It scales the first-person rig's degrees per pixel, so the touch look and the desktop's mouse
// look follow it alike.
#pragma once

#include "platform/engine/component_of.h"

#include <array>

namespace store {
class Store;
}
namespace ui {
class Text;
}

namespace level {

// The steps the settings offer, slowest first; 100 is the standard speed.
inline constexpr std::array<int, 7> kLookSpeedSteps{50, 65, 80, 100, 125, 150, 200};

// The stored look speed in percent: 100 when never set, the nearest step otherwise.
int lookSpeedPercent(const store::Store& store);

// The settings panel's look-speed row: a slower and a faster control and the text between them
// that says the present speed.
class LookSettings : public engine::ComponentOf<LookSettings> {
 public:
  static void describe(engine::Binding<LookSettings>& b);

  void onUpdate() override;

  // One step down or up; nothing beyond the slowest or fastest step.
  void Slower();
  void Faster();

  engine::Ref<ui::Text> SpeedText;

 private:
  void step(int by);
};

}  // namespace level
