// The ambush bear. Every frame, in this order: nothing while the mission is over or after death;
// a body hit on its name kills it (tag "deadbody", clip "die", collider off; silent and not
// counted as a kill); before the player's first shot, or with the player 80 m away or more, it
// walks the circuit. Otherwise it runs at 4 m/s to an ambush point drawn from 1, 2, 3, waits
// there for the next frame, runs to ambush point 5 and, arriving, goes for the player in the same
// frame: within 3 m it bites and ends the game 2 s of game time after its first bite unless it
// dies before (the mission fails then too, so the failure panel shows over the frozen field);
// farther, it runs at the player at 6 m/s on its own height. Ambush progress is kept while the
// player is out of range.
//
// Ambush point n is the first active object tagged "Attack" + n, looked up every frame, so all
// ambush bears of a scene share them.
#pragma once

#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component_of.h"
#include "platform/engine/routine.h"

#include <string>

namespace animals {

class BearEnemy : public engine::ComponentOf<BearEnemy>, public WaypointCircuit {
 public:
  static constexpr const char* kAmbushTagPrefix = "Attack";
  static constexpr int32_t kLastAmbushPoint = 5;
  static constexpr float kAmbushSpeed = 4.0f;     // metres per second to the ambush points
  static constexpr float kChargeSpeed = 6.0f;     // metres per second at the player
  static constexpr float kGameEndSeconds = 2.0f;  // game time from a bite to the end of the game

  static void describe(engine::Binding<BearEnemy>& b);

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: animated, has the collider
  float Speed = 3.0f;                      // metres per second on the circuit
  engine::Ref<engine::GameObject> myplayer;
  std::string objname;     // hit name: the own object's name, taken at start
  bool animstatus = true;  // alive
  bool death = false;
  float distance = 0.0f;    // metres from the model to the player, measured after the first shot
  bool runattack1 = true;   // the first ambush point is still to be drawn
  bool runattack2 = false;  // the second ambush point is due
  int32_t attackpoint = 0;  // number of the current ambush point
  int32_t point = 0;        // ambush leg: 0 none yet, 1 or 2
  engine::Vec3 attackposition{0.0f};
  bool playertarget = false;  // both ambush points reached: for good, the bear goes for the player

 private:
  // Runs the ambush legs of this frame; true when the bear goes on for the player in this frame.
  bool ambush(engine::GameObject& model);
  void runToAmbushPoint(engine::GameObject& model);
  void goForPlayer(engine::GameObject& model);
  engine::Routine waitfordeath();
};

}  // namespace animals
