/*
 * Starts the score at 0 when the level awakes, because PlayState would otherwise carry the last
 * level's points over.
 */
#include "level/gui_score.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void GUI_Score::describe(engine::Binding<GUI_Score>& b) {
  b.name("GUI_Score").staticField("score", &PlayState::score);
}

void GUI_Score::onAwake() {
  playState(*world()).score = 0;
}

}  // namespace level
