/*
 * Records a bullet's strike twice: in the marker's own fields, and in a HitState kept by the
 * world, so markers in one world share a single last name.
 */
#include "platform/shooter/body_hit_marker.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace shooter {

void BodyHitMarker::describe(engine::Binding<BodyHitMarker>& b) {
  b.name("BodyHitMarker")
      .field("struck", &BodyHitMarker::struck)
      .field("struckName", &BodyHitMarker::struckName)
      .staticField("lastBodyHitName", &HitState::lastBodyHitName);
}

std::string& BodyHitMarker::lastBodyHitName(engine::World& world) {
  return engine::worldState<HitState>(world).lastBodyHitName;
}

void BodyHitMarker::onAwake() {
  // Waking any marker also wipes a strike that another one recorded.
  lastBodyHitName(*world()).clear();
  struck = false;
  struckName.clear();
}

void BodyHitMarker::hit() {
  struck = true;
  struckName = gameObject().name();
  lastBodyHitName(*world()) = struckName;
}

}  // namespace shooter
