#include "level/player/weapon_rotation.h"

#include "platform/engine/world.h"

namespace level {

void Weapon_Rotation::onUpdate() {
  transform().rotate(engine::kUp, kDegreesPerSecond * world()->deltaTime(), engine::Space::World);
}

}  // namespace level
