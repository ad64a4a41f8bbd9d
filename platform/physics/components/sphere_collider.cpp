/*
 * Exposes the sphere's centre and radius as named fields, the radius bound with the engine's
 * above0 constraint.
 */
#include "platform/physics/components/sphere_collider.h"

#include "platform/engine/component_type.h"

namespace physics {

void SphereCollider::describe(engine::Binding<SphereCollider>& b) {
  b.name("SphereCollider")
      .field("center", &SphereCollider::center)
      .field("radius", &SphereCollider::radius, engine::above0);
}

}  // namespace physics
