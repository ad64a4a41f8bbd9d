#pragma once

// Internal to the physics library: Bullet shapes from shape descriptions.

#include "platform/physics/body_desc.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/vec3.hpp>
#include <memory>

namespace physics {

struct BulletShape {
  std::unique_ptr<btCollisionShape> shape;
  glm::vec3 offset{0.0f};  // where the shape's own centre lies in the owner's frame, scaled
  std::shared_ptr<const Heightmap> heightmap;
};

// Throws PhysicsError for a heightfield without a heightmap.
BulletShape makeBulletShape(const Shape& shape, glm::vec3 scale);

}  // namespace physics
