#include "platform/shooter/body_hit_marker.h"

namespace shooter {

std::string BodyHitMarker::lastBodyHitName;

void BodyHitMarker::onAwake() {
  lastBodyHitName.clear();
  struck = false;
  struckName.clear();
}

void BodyHitMarker::hit() {
  struck = true;
  struckName = gameObject().name();
  lastBodyHitName = struckName;
}

}  // namespace shooter
