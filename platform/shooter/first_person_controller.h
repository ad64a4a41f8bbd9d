// The first-person rig's look: a look input turns the rig's object about the vertical axis
// (yaw) and its view object about its own horizontal axis (pitch, clamped). Through a scope the
// same drag turns the view less, in proportion to the narrower field of view, so the crosshair
// moves across the target at the speed the finger moves. Without input the view holds still.
#pragma once

#include "platform/engine/component_of.h"

namespace shooter {

class FirstPersonController : public engine::ComponentOf<FirstPersonController> {
 public:
  static void describe(engine::Binding<FirstPersonController>& b);

  // Turns the view by a look input in screen pixels (x right, y down): dragging right turns
  // right, dragging down looks down. A zero input changes nothing.
  void setLookInput(engine::Vec2 look);
  // Turns the view to these angles at once (pitch clamped), as a scripted camera does.
  void lookAt(float yaw, float pitch);

  // Degrees about the vertical axis (the object's) and about the view's horizontal axis
  // (positive looks down).
  float yaw() const { return m_yaw; }
  float pitch() const { return m_pitch; }

  void onAwake() override;

  // The pitching object, usually the child carrying the camera; the child named "camera" when
  // left empty.
  engine::Ref<engine::GameObject> view;
  float sensitivity = 0.15f;           // degrees per pixel at the reference field of view
  float referenceFieldOfView = 60.0f;  // degrees; a narrower camera turns proportionally slower
  float minPitch = -60.0f;             // degrees, looking up
  float maxPitch = 60.0f;              // degrees, looking down

 private:
  engine::GameObject* viewObject() const;
  float zoomScale() const;

  float m_yaw = 0.0f;
  float m_pitch = 0.0f;
};

}  // namespace shooter
