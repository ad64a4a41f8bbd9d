// The water's sound switch: when its object is created it enables `source` (an audio source of
// the scene) if the stored "FX" is 1, and disables it otherwise, for the life of the scene; later
// changes of "FX" are not followed. Listed before the source on the same object, it switches the
// source off before the source could start playing on awake.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine/component_of.h"

namespace menus {

class waterSound : public engine::ComponentOf<waterSound> {
 public:
  static void describe(engine::Binding<waterSound>& b);

  void onAwake() override;

  engine::Ref<audio::AudioSource> source;
};

}  // namespace menus
