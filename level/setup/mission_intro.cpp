/*
 * Fills the opening panel's text from the play state's hint on waking, and hides the panel's whole
 * object on Close, which is bound as a named operation.
 */
#include "level/setup/mission_intro.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void MissionIntro::describe(engine::Binding<MissionIntro>& b) {
  b.name("MissionIntro")
      .field("missionText", &MissionIntro::missionText)
      .op("Close", &MissionIntro::Close);
}

void MissionIntro::Close() {
  gameObject().setActive(false);
}

void MissionIntro::onAwake() {
  if (ui::Text* text = missionText.get(); text && !playState(*world()).hint.empty()) {
    text->text = playState(*world()).hint;
  }
}

}  // namespace level
