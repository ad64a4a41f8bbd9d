// The level's music, on an object beside the audio source that holds the looping bed as its own
// clip. Every frame it follows the stored "Music": at 1, when the source's clip is not playing,
// it plays bgmusicaud once on the source (the intro phrase, over the start of the bed) and starts
// the source's clip; at 2 it stops the source; any other value, an absent key included, leaves
// the source as the scene set it up.
#pragma once

#include "platform/engine/component_of.h"

namespace menus {

class bgmusic : public engine::ComponentOf<bgmusic> {
 public:
  static void describe(engine::Binding<bgmusic>& b);

  void onAwake() override;
  void onUpdate() override;

  engine::SoundAsset bgmusicaud;
};

}  // namespace menus
