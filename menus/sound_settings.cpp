/*
 * Keeps two switches in the store and mirrors them on button labels. The toggles only write the
 * store; onUpdate reads it back every frame, so a label also follows a change made elsewhere.
 */
#include "menus/sound_settings.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "platform/ui/ui_button.h"
#include "progress/progress_keys.h"

#include <string>

namespace menus {

namespace {

bool isOn(const store::Store& s, std::string_view key) {
  return s.getInt(key) == 1;
}

// Only 1 counts as on, so 1 becomes 2, while 2 or a stray 7 becomes 1.
void toggle(store::Store& s, std::string_view key) {
  s.setInt(key, isOn(s, key) ? 2 : 1);
}

// An unassigned button is passed over, so a scene may leave out either one.
void showSetting(const engine::Ref<ui::Button>& button, const std::string& what, bool on) {
  if (button) button->label = what + (on ? ": On" : ": Off");
}

}  // namespace

void SoundSettings::describe(engine::Binding<SoundSettings>& b) {
  using C = SoundSettings;
  b.name("SoundSettings")
      .field("FxButton", &C::FxButton)
      .field("MusicButton", &C::MusicButton)
      .op("ToggleFX", &C::ToggleFX)
      .op("ToggleMusic", &C::ToggleMusic);
}

void SoundSettings::onUpdate() {
  const store::Store& s = world()->store();
  showSetting(FxButton, "Sound effects", isOn(s, progress::keys::FX));
  showSetting(MusicButton, "Music", isOn(s, progress::keys::Music));
}

void SoundSettings::ToggleFX() {
  toggle(world()->store(), progress::keys::FX);
}

void SoundSettings::ToggleMusic() {
  toggle(world()->store(), progress::keys::Music);
}

}  // namespace menus
