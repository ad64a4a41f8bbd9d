// The mauling bear. Every frame, in this order: its model snapped to the ground (also when dead
// and after the mission ends); nothing more while the mission is over or after death; a body hit
// on its name kills it through the standard death step (clip "4LegsDeath", counted as a kill);
// before the player's first shot, or with the player 50 m away or more, it walks the circuit;
// within 5 m it bites, taking 0.8 of the player's health every frame while that health is 0 or
// more; otherwise it runs at the player at `runspeed`.
#pragma once

#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component_of.h"

#include <string>

namespace animals {

class BearEnemy1 : public engine::ComponentOf<BearEnemy1>, public WaypointCircuit {
 public:
  static constexpr float kHealthPerBite = 0.8f;  // of PlayerHealth::playerhealth, per frame

  static void describe(engine::Binding<BearEnemy1>& b);

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: snapped, animated, has the collider
  float Speed = 3.0f;                      // metres per second on the circuit
  float runspeed = 3.0f;                   // metres per second towards the player
  engine::Ref<engine::GameObject> myplayer;
  engine::SoundAsset deathsound;
  std::string objname;     // hit name: the own object's name, taken at start
  bool animstatus = true;  // alive
  bool death = false;
  float distance = 0.0f;  // metres from the model to the player, measured after the first shot
};

}  // namespace animals
