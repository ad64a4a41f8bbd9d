// The text a kill shows (the kind of shot and its bonus), on the label's own canvas. It lives a
// few seconds of game time, so it reads as the news of that one shot, and it hides while play is
// not running: the pause and outcome panels, and their dimming, are never under it. A later
// kill's label takes its place.
#pragma once

#include "platform/engine/component_of.h"

namespace level {

class KillLabel : public engine::ComponentOf<KillLabel> {
 public:
  static void describe(engine::Binding<KillLabel>& b);

  void onAwake() override;
  void onGUI() override;

  float lifetime = 3.0f;  // seconds of game time from the kill; a pause stops the clock

 private:
  void showWhilePlaying();
};

}  // namespace level
