/*
 * Turns the object a little each frame, scaled by frame time: a 0.02 second frame turns it 2
 * degrees.
 */
#include "level/player/weapon_rotation.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void Weapon_Rotation::describe(engine::Binding<Weapon_Rotation>& b) {
  b.name("Weapon_Rotation");
}

void Weapon_Rotation::onUpdate() {
  transform().rotate(engine::kUp, kDegreesPerSecond * world()->deltaTime(), engine::Space::World);
}

}  // namespace level
