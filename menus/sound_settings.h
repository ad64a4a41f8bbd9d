// The main menu's settings: a sound-effects switch ("FX" 1 on, 2 off) and a music switch
// ("Music" 1 plays, 2 stops), each a button whose label says the present setting. Any stored
// value but 1 reads as off, and a switch turned on stores 1.
#pragma once

#include "platform/engine/component_of.h"

namespace ui {
class Button;
}

namespace menus {

class SoundSettings : public engine::ComponentOf<SoundSettings> {
 public:
  static void describe(engine::Binding<SoundSettings>& b);

  void onUpdate() override;

  void ToggleFX();
  void ToggleMusic();

  engine::Ref<ui::Button> FxButton;
  engine::Ref<ui::Button> MusicButton;
};

}  // namespace menus
