// A charging wolf: it patrols its four points until the first shot of the level, then looks
// around for 3 s, charges along five attack points to the player and bites within 4 units,
// 1 health per frame. A body hit kills it and counts one killed animal.
#pragma once

#include "animals/predators/predator_animal.h"

namespace animals {

class Wolf_Controller : public AnimalOf<Wolf_Controller, ChargingPredator> {
 public:
  static void describe(engine::Binding<Wolf_Controller>& b) {
    b.name("Wolf_Controller");
    bindChargerFields(b);
    b.field("attackpoint1", &Wolf_Controller::attackpoint1)
        .field("attackpoint2", &Wolf_Controller::attackpoint2)
        .field("attackpoint3", &Wolf_Controller::attackpoint3)
        .field("attackpoint4", &Wolf_Controller::attackpoint4)
        .field("attackpoint5", &Wolf_Controller::attackpoint5);
    bindInherited(b, "deathsound", &Wolf_Controller::deathsound);
  }

  engine::Ref<engine::GameObject> attackpoint1;
  engine::Ref<engine::GameObject> attackpoint2;
  engine::Ref<engine::GameObject> attackpoint3;
  engine::Ref<engine::GameObject> attackpoint4;
  engine::Ref<engine::GameObject> attackpoint5;

  void onStart() override { startCharger(); }
  void onUpdate() override;
};

}  // namespace animals
