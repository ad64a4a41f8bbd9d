#include "level/setup/mission_intro.h"

#include "level/gui_controller.h"

namespace level {

void MissionIntro::Close() {
  gameObject().setActive(false);
}

void MissionIntro::onAwake() {
  if (ui::Text* text = missionText.get(); text && !playState(*world()).hint.empty()) {
    text->text = playState(*world()).hint;
  }
}

}  // namespace level
