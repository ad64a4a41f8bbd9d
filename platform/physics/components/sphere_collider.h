// A sphere collider. A non-uniform scale gives the sphere its largest axis.
#pragma once

#include "platform/physics/components/collider.h"

#include <cmath>

namespace physics {

class SphereCollider : public ColliderOf<SphereCollider> {
 public:
  static void describe(engine::Binding<SphereCollider>& b);

  std::optional<ColliderShape> colliderShape() const override {
    return ColliderShape{SphereShape{std::abs(radius)}, center};
  }

  engine::Vec3 center{0.0f};  // in the object's frame, metres before scale
  float radius = 0.5f;        // metres before scale
};

}  // namespace physics
