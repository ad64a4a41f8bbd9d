/*
 * Exposes the world's shared campaignLevel under the name "PlayState", without a copy in the
 * component.
 */
#include "level/play_state_statics.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"

namespace level {

void PlayStateStatics::describe(engine::Binding<PlayStateStatics>& b) {
  b.name("PlayState").staticField("campaignLevel", &PlayState::campaignLevel);
}

}  // namespace level
