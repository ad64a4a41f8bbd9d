// A capsule collider along the object's local Y axis. Its height is end to end, caps included,
// and scales with Y; its radius scales with the larger of X and Z. A height below twice the
// radius makes a sphere.
#pragma once

#include "platform/physics/components/collider.h"

#include <cmath>

namespace physics {

class CapsuleCollider : public ColliderOf<CapsuleCollider> {
 public:
  static void describe(engine::Binding<CapsuleCollider>& b);

  std::optional<ColliderShape> colliderShape() const override {
    return ColliderShape{CapsuleShape{std::abs(radius), std::abs(height)}, center};
  }

  engine::Vec3 center{0.0f};  // in the object's frame, metres before scale
  float radius = 0.5f;        // metres before scale
  float height = 2.0f;        // metres before scale
};

}  // namespace physics
