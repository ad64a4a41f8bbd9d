// The base of the colliders: the shapes that rays strike and that touch other bodies.
//
// A collider is in the physics world while it is enabled in an active object (disabling it,
// deactivating its object or destroying it takes its body out; enabling it puts it back). Without
// a Rigidbody it is a static body that follows its object: when the object has moved, the body is
// moved to it before the next physics step and before every ray cast, so rays strike where the
// object is now. With a Rigidbody on the same object it is the body the Rigidbody moves (see
// rigidbody.h).
//
// Shapes are given in the object's frame and take its world scale (lossyScale). Their fields may
// be changed at any time; the body is rebuilt before the next step or ray cast.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/body_id.h"

#include <optional>
#include <stdexcept>

namespace physics {

// A collider's shape in its object's frame, before scale.
struct ColliderShape {
  Shape shape;
  engine::Vec3 centre{0.0f};
  // The body takes only the object's position, not its rotation or scale (terrain).
  bool positionOnly = false;
};

// True when both describe the same body: same kind, sizes, centre and heightmap.
bool sameShape(const ColliderShape& a, const ColliderShape& b);

class Collider : public engine::Component {
 public:
  // The shape for the body; nullopt when there is none (a terrain without a heightmap).
  virtual std::optional<ColliderShape> colliderShape() const = 0;
  // Terrain cannot be moved by a Rigidbody.
  virtual bool movable() const { return true; }

  // The collider's body; null while it is out of the physics world or has no shape.
  BodyId body() const { return m_body; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  BodyId m_body;
  bool m_registered = false;  // enabled in the physics system, with or without a body
};

// Base of the collider classes: their binding tables, over the shared collider behaviour.
template <class C>
using ColliderOf = engine::ComponentOf<C, Collider>;

}  // namespace physics
