// The player's touch input on the first-person rig: a drag on the left half of the screen turns
// the view, and the level's fire button shoots the carried gun. The look freezes while play is
// not running; the fire button does nothing once the mission is over or before it starts. The
// look turns at the player's stored look speed (look_speed.h). On the desktop Z zooms the scope,
// only while play runs, so the intro and the pause panel stay as they are.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "platform/shooter/touch_area.h"

#include <optional>

namespace level {

class FPSInputController : public engine::ComponentOf<FPSInputController> {
 public:
  // Its static, firestatus (the player has fired at least once since the level scene started;
  // animals turn alert), is the world's PlayState::firestatus.
  static void describe(engine::Binding<FPSInputController>& b);

  // Bound to the level's fire button.
  void ShootBtn();

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

  // The kit's gun holder and first-person controller on the same object.
  engine::Ref<shooter::GunHolder> gunHanddle;
  engine::Ref<shooter::FirstPersonController> FPSmotor;
  // The left half of the screen, made when the object starts.
  std::optional<shooter::TouchArea> touchMove;

 private:
  float m_standardSensitivity = 0.0f;  // the rig's degrees per pixel as the scene set it
};

}  // namespace level
