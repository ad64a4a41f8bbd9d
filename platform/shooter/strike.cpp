#include "platform/shooter/strike.h"

#include "platform/physics/components/rigidbody.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/head_hit_marker.h"

#include <memory>
#include <vector>

namespace shooter {

namespace {
// The Rigidbody of the object or, for a collider that rides on a body, of the nearest ancestor.
physics::Rigidbody* bodyMoving(engine::GameObject& object) {
  for (engine::GameObject* o = &object; o; o = o->parent()) {
    if (auto* body = o->getComponent<physics::Rigidbody>(); body && body->enabled()) return body;
  }
  return nullptr;
}
}  // namespace

void strike(engine::GameObject& collider, const Strike& hit) {
  // A marker's reaction may change the object's components, so work on a copy of the list.
  std::vector<std::shared_ptr<engine::Component>> components = collider.components();
  for (const auto& c : components) {
    if (c->isDestroyed()) continue;
    if (auto* body = dynamic_cast<BodyHitMarker*>(c.get())) body->hit();
    if (auto* head = dynamic_cast<HeadHitMarker*>(c.get())) head->hit();
  }
  if (physics::Rigidbody* body = bodyMoving(collider)) {
    body->addForceAtPosition(hit.direction * static_cast<float>(hit.hitForce), hit.point,
                             physics::ForceMode::Impulse);
  }
}

}  // namespace shooter
