// Marks a body collider of an animal: a bullet that strikes the collider sets the world's one
// last body-hit name to the collider object's name, which the animals compare with their own.
// The name is cleared whenever a body marker starts (its object is first activated: a level
// scene loading, an animal switched on) and otherwise keeps its value across frames.
//
// Each marker also keeps its own state: whether it was struck since it started, and the name of
// the collider object struck.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace shooter {

struct HitState {
  std::string lastBodyHitName;
};

class BodyHitMarker : public engine::ComponentOf<BodyHitMarker> {
 public:
  static void describe(engine::Binding<BodyHitMarker>& b);

  // The static last body-hit name, one value for the whole game, kept by the world.
  static std::string& lastBodyHitName(engine::World& world);

  // A bullet struck this marker's collider.
  void hit();

  void onAwake() override;

  bool struck = false;
  std::string struckName;
};

}  // namespace shooter
