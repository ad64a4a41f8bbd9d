/*
 * Turns touches and keys into calls on the gun holder and first-person controller of the same
 * object. Waking finds both, starting records the rig's sensitivity and builds the touch area, and
 * each frame then scales the sensitivity and passes on the look. Firing comes separately, through
 * the button's operation.
 */
#include "level/player/fps_input_controller.h"

#include "level/gui_controller.h"
#include "level/play_state.h"
#include "level/player/component_ref.h"
#include "level/player/look_speed.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void FPSInputController::describe(engine::Binding<FPSInputController>& b) {
  b.name("FPSInputController")
      .field("gunHanddle", &FPSInputController::gunHanddle)
      .field("FPSmotor", &FPSInputController::FPSmotor)
      .staticField("firestatus", &PlayState::firestatus)
      .op("ShootBtn", &FPSInputController::ShootBtn);
}

namespace {
constexpr int kFrameRateCap = 60;
constexpr std::string_view kZoomKey = "Z";
}  // namespace

void FPSInputController::onAwake() {
  gunHanddle = refTo(getComponent<shooter::GunHolder>());
  FPSmotor = refTo(getComponent<shooter::FirstPersonController>());
}

void FPSInputController::onStart() {
  engine::Application& app = world()->app();
  app.setTargetFrameRate(kFrameRateCap);
  playState(*world()).firestatus = false;
  touchMove.emplace(0.0f, 0.0f, static_cast<float>(app.screenWidth() / 2),
                    static_cast<float>(app.screenHeight()));
  // Kept once as the base for the scaling in onUpdate, which overwrites the motor's own value.
  if (const shooter::FirstPersonController* motor = FPSmotor.get()) {
    m_standardSensitivity = motor->sensitivity;
  }
}

// The look speed is read every frame, so a change in the settings applies at once.
void FPSInputController::onUpdate() {
  if (shooter::FirstPersonController* motor = FPSmotor.get()) {
    // Scaling starts from the kept base, not the present value, or the factor would compound each
    // frame. At 125 percent a base of 0.2 becomes 0.25.
    motor->sensitivity =
        m_standardSensitivity * static_cast<float>(lookSpeedPercent(world()->store())) / 100.0f;
  }
  // Stands after the scaling, so a new look speed reaches the motor even while play is stopped.
  if (playState(*world()).gameover || !touchMove) return;
  const input::InputState& in = world()->input();
  if (shooter::GunHolder* holder = gunHanddle.get(); holder && in.keyDown(kZoomKey)) holder->zoom();
  const engine::Vec2 look = touchMove->dragMovement(in, true);
  if (shooter::FirstPersonController* motor = FPSmotor.get()) motor->setLookInput(look);
  touchMove->touchDirection(in, false);
}

void FPSInputController::ShootBtn() {
  // The outcome flags are tested as well as gameover, so a shot is refused once either is set,
  // even if gameover is still false.
  if (playState(*world()).gameover || playState(*world()).missionfailed ||
      playState(*world()).missionsuccess) {
    return;
  }
  if (shooter::GunHolder* holder = gunHanddle.get()) holder->shoot();
  playState(*world()).firestatus = true;
}

}  // namespace level
