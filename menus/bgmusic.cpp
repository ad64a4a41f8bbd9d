/*
 * Polls the stored music setting every frame and turns it into play or stop calls on the
 * neighbouring audio source.
 */
#include "menus/bgmusic.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace menus {

void bgmusic::describe(engine::Binding<bgmusic>& b) {
  b.name("bgmusic").field("bgmusicaud", &bgmusic::bgmusicaud);
}

void bgmusic::onAwake() {
  // Only reports the missing source; onUpdate looks again each frame and does nothing while there
  // is none.
  if (!getComponent<audio::AudioSource>()) {
    world()->log().write(gameObject().path() + ": bgmusic has no AudioSource beside it to play on");
  }
}

void bgmusic::onUpdate() {
  auto* source = getComponent<audio::AudioSource>();
  if (!source) return;
  switch (world()->store().getInt(progress::keys::Music)) {
    case 1:
      // Without this test the intro would start again every frame.
      if (!source->isPlaying()) {
        source->playOneShot(bgmusicaud);
        source->play();
      }
      break;
    case 2:
      source->stop();
      break;
    default:
      break;
  }
}

}  // namespace menus
