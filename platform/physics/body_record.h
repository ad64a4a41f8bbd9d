#pragma once

// Internal to the physics library: what the world keeps for one body.

#include "platform/physics/body_id.h"
#include "platform/physics/heightmap.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

namespace physics {

struct BodyRecord {
  BodyId id;
  uint64_t userData = 0;
  std::shared_ptr<const Heightmap> heightmap;  // a terrain shape reads these heights in place
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> rigid;
  glm::vec3 centre{0.0f};  // shape centre in the owner's frame, scale applied
  float mass = 0.0f;       // as asked for; a kinematic body keeps it for when it turns dynamic
  bool kinematic = false;
  bool gravityEnabled = true;
  bool enabled = true;
  bool terrain = false;
  // Velocities at the start of the current substep, so contacts report the speed of the impact
  // rather than what the solver left.
  glm::vec3 linearBefore{0.0f};
  glm::vec3 angularBefore{0.0f};

  bool isDynamic() const { return !terrain && !kinematic && mass > 0.0f; }
};

}  // namespace physics
