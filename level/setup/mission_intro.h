// The panel a level scene opens with: it shows the mission line that the level button set, and
// its Start button closes it while starting the mission controller.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/ui/canvas.h"

namespace level {

class MissionIntro : public engine::ComponentOf<MissionIntro> {
 public:
  static void describe(engine::Binding<MissionIntro>& b);

  // Hides the panel.
  void Close();

  // Shows GUI_Controller::hint in `missionText`; a level opened without one keeps the text the
  // scene gave it.
  void onAwake() override;

  engine::Ref<ui::Text> missionText;
};

}  // namespace level
