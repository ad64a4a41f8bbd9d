#include "platform/shooter/head_hit_marker.h"

namespace shooter {

void HeadHitMarker::onAwake() {
  struck = false;
  struckName.clear();
}

void HeadHitMarker::hit() {
  struck = true;
  struckName = gameObject().name();
}

}  // namespace shooter
