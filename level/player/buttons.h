// A screen picture used as a button of the level: the fire or the zoom picture. While a touch
// rests on the picture the gun holder on this object gets "Shoot" (fire) or "Zoom" every frame;
// the picture shows its pressed texture from a touch that began on it until that touch lifts.
#pragma once

#include "platform/engine/component_type.h"
#include "platform/shooter/gun_holder.h"
#include "platform/ui/gui_codecs.h"
#include "platform/ui/screen_picture.h"

#include <string>
#include <vector>

namespace level {

class Buttons : public engine::ComponentOf<Buttons> {
 public:
  static constexpr size_t kNormal = 0;
  static constexpr size_t kPressed = 1;

  static void describe(engine::Binding<Buttons>& b) {
    b.name("Buttons")
        .field("btn_Textures", &Buttons::btn_Textures)
        .field("btn_GUITexture", &Buttons::btn_GUITexture)
        .field("btn_Name", &Buttons::btn_Name)
        .field("action", &Buttons::action);
  }

  void onStart() override;
  void onUpdate() override;

  std::vector<gui::Texture> btn_Textures;  // [normal, pressed]
  engine::Ref<ui::ScreenPicture> btn_GUITexture;
  std::string btn_Name;  // "Fire" or "Zoom"; any other name sends nothing
  // The gun holder on this object, found when play begins.
  engine::Ref<shooter::GunHolder> action;

 private:
  void showTexture(size_t index);
};

}  // namespace level
