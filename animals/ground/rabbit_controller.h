// The running rabbit: runs the random waypoint circuit, its model snapped to the ground, until a
// body hit kills it (see ground_prey.h and waypoint_circuit.h).
#pragma once

#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component_of.h"

#include <string>

namespace animals {

class Rabbit_Controller : public engine::ComponentOf<Rabbit_Controller>, public WaypointCircuit {
 public:
  static void describe(engine::Binding<Rabbit_Controller>& b);

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: snapped, animated, carries the collider
  float Speed = 3.0f;                      // metres per second
  std::string objname;                     // hit name: the own object's name, taken at start
  bool animstatus = true;                  // alive
  bool death = false;
  engine::SoundAsset deathsound;
};

}  // namespace animals
