// Marks a head collider. A struck head marker changes only its own state, never the last
// body-hit name, so only the animals that read their own markers (stags) notice a head shot.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace shooter {

class HeadHitMarker : public engine::ComponentOf<HeadHitMarker> {
 public:
  static void describe(engine::Binding<HeadHitMarker>& b);

  // A bullet struck this marker's collider.
  void hit();

  void onAwake() override;

  bool struck = false;
  std::string struckName;
};

}  // namespace shooter
