/*
 * Binds the capsule collider's fields to their scene names; height may be zero, which
 * colliderShape's capsule treats as a sphere.
 */
#include "platform/physics/components/capsule_collider.h"

#include "platform/engine/component_type.h"

namespace physics {

void CapsuleCollider::describe(engine::Binding<CapsuleCollider>& b) {
  b.name("CapsuleCollider")
      .field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius, engine::above0)
      .field("height", &CapsuleCollider::height, engine::atLeast0);
}

}  // namespace physics
