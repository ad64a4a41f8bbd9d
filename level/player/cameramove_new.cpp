/*
 * Adds up pointer movement into one yaw angle and sets the object's rotation from that angle
 * alone.
 */
#include "level/player/cameramove_new.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void Cameramove_New::describe(engine::Binding<Cameramove_New>& b) {
  b.name("Cameramove_New").field("xSpeed", &Cameramove_New::xSpeed).field("x", &Cameramove_New::x);
}

void Cameramove_New::onUpdate() {
  const input::InputState& in = world()->input();
  if (!in.mouseButton(0)) return;
  // At the default speed an axis reading of 0.5 adds 0.5 * 200 * 0.02 = 2 degrees.
  x += in.axis("Mouse X") * xSpeed * kAxisScale;
  transform().setRotation(engine::angleAxis(x, engine::kUp));
}

}  // namespace level
