/*
 * Binds the capsule's field names to its members; their signs are dropped later, in
 * colliderShape(), not on loading.
 */
#include "platform/physics/components/capsule_collider.h"

#include "platform/engine/component_type.h"

namespace physics {

void CapsuleCollider::describe(engine::Binding<CapsuleCollider>& b) {
  b.name("CapsuleCollider")
      .field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height);
}

}  // namespace physics
