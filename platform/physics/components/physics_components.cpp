/*
 * Hands the physics component types to the global registry; no World has to exist first.
 */
#include "platform/physics/components/physics_components.h"

namespace physics {

void registerPhysicsComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<BoxCollider>();
  r.add<SphereCollider>();
  r.add<CapsuleCollider>();
  r.add<Rigidbody>();
  r.add<Terrain>();
}

}  // namespace physics
