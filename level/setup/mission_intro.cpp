#include "level/setup/mission_intro.h"

#include "level/gui_controller.h"

namespace level {

void MissionIntro::Close() {
  gameObject().setActive(false);
}

void MissionIntro::onAwake() {
  if (ui::Text* text = missionText.get(); text && !GUI_Controller::hint.empty()) {
    text->text = GUI_Controller::hint;
  }
}

}  // namespace level
