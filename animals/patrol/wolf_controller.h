// A charging wolf: it patrols its four points until the first shot of the level, then looks
// around for 3 s, charges along five attack points to the player and bites within 4 units,
// 1 health per frame. A body hit kills it and counts one killed animal.
#pragma once

#include "animals/patrol/predator_animal.h"
#include "platform/engine/component_of.h"

namespace animals {

class Wolf_Controller : public engine::ComponentOf<Wolf_Controller, ChargingPredator> {
 public:
  static void describe(engine::Binding<Wolf_Controller>& b);

  engine::Ref<engine::GameObject> attackpoint1;
  engine::Ref<engine::GameObject> attackpoint2;
  engine::Ref<engine::GameObject> attackpoint3;
  engine::Ref<engine::GameObject> attackpoint4;
  engine::Ref<engine::GameObject> attackpoint5;

  void onStart() override { startCharger(); }
  void onUpdate() override;
};

}  // namespace animals
