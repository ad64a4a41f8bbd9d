/*
 * Turns look input into a yaw on the rig and a pitch on its view object. The two angles are kept
 * here as the source of truth: they are read from the transforms once on waking, and lookAt then
 * rewrites both local rotations from them. Relative input goes through lookAt too, so it obeys the
 * same wrapping and clamping.
 */
#include "platform/shooter/first_person_controller.h"

#include "platform/engine/component_type.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace shooter {

void FirstPersonController::describe(engine::Binding<FirstPersonController>& b) {
  b.name("FirstPersonController")
      .field("view", &FirstPersonController::view)
      .field("sensitivity", &FirstPersonController::sensitivity)
      .field("referenceFieldOfView", &FirstPersonController::referenceFieldOfView)
      .field("minPitch", &FirstPersonController::minPitch)
      .field("maxPitch", &FirstPersonController::maxPitch);
}

namespace {
// An angle in [0, 360) as a signed one in (-180, 180].
float signedDegrees(float degrees) {
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}
}  // namespace

void FirstPersonController::onAwake() {
  // Starts from the scene's own angles, so the first input continues from there. A stored pitch of
  // 350 becomes -10, which the clamp can compare with its limits.
  m_yaw = signedDegrees(transform().localEulerAngles().y);
  if (engine::GameObject* v = viewObject()) {
    m_pitch = std::clamp(signedDegrees(v->transform().localEulerAngles().x), minPitch, maxPitch);
  }
}

engine::GameObject* FirstPersonController::viewObject() const {
  if (engine::GameObject* v = view.get()) return v;
  engine::Transform* child = transform().find("camera");
  return child ? &child->gameObject() : nullptr;
}

float FirstPersonController::zoomScale() const {
  engine::GameObject* v = viewObject();
  const render::Camera* camera = v ? v->getComponent<render::Camera>() : nullptr;
  if (!camera || referenceFieldOfView <= 0.0f) return 1.0f;
  return camera->fieldOfView / referenceFieldOfView;
}

void FirstPersonController::setLookInput(engine::Vec2 look) {
  if (look.x == 0.0f && look.y == 0.0f) return;
  // At the defaults a 40 pixel drag turns 6 degrees; with the camera zoomed to 15 degrees it turns
  // 1.5.
  const float degreesPerPixel = sensitivity * zoomScale();
  lookAt(m_yaw + look.x * degreesPerPixel, m_pitch + look.y * degreesPerPixel);
}

void FirstPersonController::lookAt(float yaw, float pitch) {
  // Wraps to between -180 and 180, so 190 becomes -170 and the yaw cannot grow without bound.
  m_yaw = std::remainder(yaw, 360.0f);
  m_pitch = std::clamp(pitch, minPitch, maxPitch);
  transform().setLocalRotation(engine::angleAxis(m_yaw, engine::kUp));
  if (engine::GameObject* v = viewObject()) {
    v->transform().setLocalRotation(engine::angleAxis(m_pitch, engine::kRight));
  }
}

}  // namespace shooter
