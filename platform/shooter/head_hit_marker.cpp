/*
 * Keeps a head hit on the marker itself, as a flag and the owning object's name when struck;
 * waking resets both.
 */
#include "platform/shooter/head_hit_marker.h"

#include "platform/engine/component_type.h"

namespace shooter {

void HeadHitMarker::describe(engine::Binding<HeadHitMarker>& b) {
  b.name("HeadHitMarker")
      .field("struck", &HeadHitMarker::struck)
      .field("struckName", &HeadHitMarker::struckName);
}

void HeadHitMarker::onAwake() {
  struck = false;
  struckName.clear();
}

void HeadHitMarker::hit() {
  struck = true;
  struckName = gameObject().name();
}

}  // namespace shooter
