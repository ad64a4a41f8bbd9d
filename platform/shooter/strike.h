// What happens when a bullet strikes a collider, shared by the bullets and the tools that make
// a bullet strike a named collider: the collider's hit markers are told, and the hit force goes
// to the rigid body that moves the collider, as an impulse at the point struck.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

#include <cstdint>

namespace shooter {

struct Strike {
  engine::Vec3 point{0.0f};                  // world, metres
  engine::Vec3 direction{engine::kForward};  // the bullet's flight, unit
  int32_t hitForce = 0;                      // N s
};

// `collider` is the object of the collider struck.
void strike(engine::GameObject& collider, const Strike& hit);

}  // namespace shooter
