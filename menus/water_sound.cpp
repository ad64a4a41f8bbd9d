/*
 * Applies the stored sound-effects setting to one audio source, once, on awake. With no source
 * assigned it logs the object's path and changes nothing.
 */
#include "menus/water_sound.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace menus {

void waterSound::describe(engine::Binding<waterSound>& b) {
  b.name("waterSound").field("source", &waterSound::source);
}

void waterSound::onAwake() {
  if (!source) {
    world()->log().write(gameObject().path() + ": waterSound has no source to switch");
    return;
  }
  source->setEnabled(world()->store().getInt(progress::keys::FX) == 1);
}

}  // namespace menus
