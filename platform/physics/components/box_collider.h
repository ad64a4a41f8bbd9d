// A box collider: `size` is the full extent along each local axis, centred on `center`.
#pragma once

#include "platform/physics/components/collider.h"

namespace physics {

class BoxCollider : public ColliderOf<BoxCollider> {
 public:
  static void describe(engine::Binding<BoxCollider>& b);

  std::optional<ColliderShape> colliderShape() const override {
    return ColliderShape{BoxShape{0.5f * glm::abs(size)}, center};
  }

  engine::Vec3 center{0.0f};  // in the object's frame, metres before scale
  engine::Vec3 size{1.0f};    // metres before scale
};

}  // namespace physics
