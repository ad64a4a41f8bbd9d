// Marks a head collider. A struck head marker changes only its own state, never the last
// body-hit name, so only the animals that read their own markers (stags) notice a head shot.
#pragma once

#include "platform/engine/component_type.h"

#include <string>

namespace shooter {

class HeadHitMarker : public engine::ComponentOf<HeadHitMarker> {
 public:
  static void describe(engine::Binding<HeadHitMarker>& b) {
    b.name("HeadHitMarker")
        .field("struck", &HeadHitMarker::struck)
        .field("struckName", &HeadHitMarker::struckName);
  }

  // A bullet struck this marker's collider.
  void hit();

  void onAwake() override;

  bool struck = false;
  std::string struckName;
};

}  // namespace shooter
