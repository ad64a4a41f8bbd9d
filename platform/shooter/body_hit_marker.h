// Marks a body collider of an animal: a bullet that strikes the collider sets the process-wide
// last body-hit name to the collider object's name, which the animals compare with their own.
// The name is cleared whenever a body marker starts (its object is first activated: a level
// scene loading, an animal switched on) and otherwise keeps its value across frames.
//
// Each marker also keeps its own state: whether it was struck since it started, and the name of
// the collider object struck.
#pragma once

#include "platform/engine/component_type.h"

#include <string>

namespace shooter {

class BodyHitMarker : public engine::ComponentOf<BodyHitMarker> {
 public:
  static void describe(engine::Binding<BodyHitMarker>& b) {
    b.name("BodyHitMarker")
        .field("struck", &BodyHitMarker::struck)
        .field("struckName", &BodyHitMarker::struckName)
        .staticField("lastBodyHitName", &BodyHitMarker::lastBodyHitName);
  }

  static std::string lastBodyHitName;

  // A bullet struck this marker's collider.
  void hit();

  void onAwake() override;

  bool struck = false;
  std::string struckName;
};

}  // namespace shooter
