// The name under which scenes and hunt-sim reach the play state's own statics
// (PlayState.campaignLevel); it has no behaviour of its own.
#pragma once

#include "platform/engine/component_of.h"

namespace level {

class PlayStateStatics : public engine::ComponentOf<PlayStateStatics> {
 public:
  static void describe(engine::Binding<PlayStateStatics>& b);
};

}  // namespace level
