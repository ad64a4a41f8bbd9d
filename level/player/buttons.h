// A screen picture used as a button of the level: the fire or the zoom picture. While a touch
// rests on the picture the gun holder on this object gets "Shoot" (fire) or "Zoom" every frame;
// the picture shows its pressed texture from a touch that began on it until that touch lifts.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/shooter/gun_holder.h"

#include <string>
#include <vector>

namespace ui {
class ScreenPicture;
}

namespace level {

class Buttons : public engine::ComponentOf<Buttons> {
 public:
  static constexpr size_t kNormal = 0;
  static constexpr size_t kPressed = 1;

  static void describe(engine::Binding<Buttons>& b);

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
