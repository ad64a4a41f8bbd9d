/*
 * Compares collider shapes, which is how the physics system notices an edited collider, and enters
 * or removes a collider as it is enabled or disabled.
 */
#include "platform/physics/components/collider.h"

#include "platform/physics/components/physics_system.h"

#include <type_traits>

namespace physics {

bool sameShape(const ColliderShape& a, const ColliderShape& b) {
  if (a.centre != b.centre || a.positionOnly != b.positionOnly) return false;
  if (a.shape.index() != b.shape.index()) return false;
  return std::visit(
      [&b](const auto& shape) {
        using S = std::decay_t<decltype(shape)>;
        // Cannot throw: the index check above has shown that both variants hold the same kind.
        const S& other = std::get<S>(b.shape);
        if constexpr (std::is_same_v<S, BoxShape>) {
          return shape.halfExtents == other.halfExtents;
        } else if constexpr (std::is_same_v<S, SphereShape>) {
          return shape.radius == other.radius;
        } else if constexpr (std::is_same_v<S, CapsuleShape>) {
          return shape.radius == other.radius && shape.height == other.height;
        } else {
          // Compared by pointer, so two separate heightmaps with equal heights count as different
          // shapes.
          return shape.heightmap == other.heightmap;
        }
      },
      a.shape);
}

void Collider::onEnable() {
  // systemOf() creates the physics system if this is the first collider to need it.
  systemOf(*world()).addCollider(*this);
}

void Collider::onDisable() {
  // Looked up, not created: the world may be shutting its systems down.
  if (auto* system = world()->system<PhysicsSystem>()) system->removeCollider(*this);
}

}  // namespace physics
