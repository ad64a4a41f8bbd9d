// The engine-side physics: colliders, rigid bodies, terrain, ray casts and collision events.
// The one header game code needs.
#pragma once

#include "platform/physics/components/box_collider.h"
#include "platform/physics/components/capsule_collider.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/physics/components/sphere_collider.h"
#include "platform/physics/components/terrain.h"

namespace physics {

// Registers BoxCollider, SphereCollider, CapsuleCollider, Rigidbody and Terrain with the scene
// loader.
void registerPhysicsComponents();

}  // namespace physics
