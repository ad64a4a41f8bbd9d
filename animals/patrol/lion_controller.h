// A lion of the lion levels: it patrols its four points until the first shot of the level, then
// freezes 2 s in "idle", charges along two attack points to the player and mauls the player while
// within `attackdistance`, 1 health per frame. A body hit kills it and counts one killed animal.
#pragma once

#include "animals/patrol/predator_animal.h"
#include "platform/engine/component_of.h"

namespace animals {

class LionController : public engine::ComponentOf<LionController, ChargingPredator> {
 public:
  static void describe(engine::Binding<LionController>& b);

  engine::Ref<engine::GameObject> attackpoint1;
  engine::Ref<engine::GameObject> attackpoint2;
  float attackdistance = 0.0f;  // reach of the maul, metres

  void onStart() override { startCharger(); }
  void onUpdate() override;
};

}  // namespace animals
