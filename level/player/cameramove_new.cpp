#include "level/player/cameramove_new.h"

#include "platform/engine/world.h"

namespace level {

void Cameramove_New::onUpdate() {
  const input::InputState& in = world()->input();
  if (!in.mouseButton(0)) return;
  x += in.axis("Mouse X") * xSpeed * kAxisScale;
  transform().setRotation(engine::angleAxis(x, engine::kUp));
}

}  // namespace level
