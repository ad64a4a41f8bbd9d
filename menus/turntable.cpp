/*
 * Turns its object a little each frame, scaled by the frame time so the speed does not depend on
 * the frame rate.
 */
#include "menus/turntable.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace menus {

void Turntable::describe(engine::Binding<Turntable>& b) {
  b.name("Turntable").field("degreesPerSecond", &Turntable::degreesPerSecond);
}

// At 30 degrees per second, a 0.02 s frame turns 0.6 degrees.
void Turntable::onUpdate() {
  gameObject().transform().rotate(engine::Vec3(0.0f, 1.0f, 0.0f),
                                  degreesPerSecond * world()->deltaTime(), engine::Space::World);
}

}  // namespace menus
