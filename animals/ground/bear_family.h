// What the two bears share: both walk the waypoint circuit until the player has fired and while
// the player is out of their alert range, and both run at the player on the level ground.
//
// The mauling bear (BearEnemy1) runs straight at the player and drains the player's health while
// it bites; the ambush bear (BearEnemy) first runs to two ambush points and, biting, ends the game
// two seconds later unless it dies first. Their differences are the rows of kBears.
#pragma once

#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component.h"

#include <string_view>

namespace animals {

struct BearKind {
  std::string_view walk;   // cross-faded
  std::string_view run;    // played
  std::string_view bite;   // played
  std::string_view death;  // played by the death step
  float alertRange;        // metres: at this distance from the player or more the bear walks on
  float biteRange;         // metres: at this distance or less it bites
};

inline constexpr BearKind kAmbushBear{"walk", "Run", "2LegsBiteAttack", "die", 80.0f, 3.0f};
inline constexpr BearKind kMaulingBear{"walk", "run", "2LegsBiteAttack", "4LegsDeath", 50.0f, 5.0f};

// At start: the walk cross-faded in unless the mission is over, and the circuit drawn and begun.
void startBearCircuit(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                      const BearKind& kind);
// Cross-fades to the walk, then one circuit step at `speed` metres per second.
void walkCircuit(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                 const BearKind& kind, float speed);
// Plays the run, then turns the bear's own object towards the player at the bear's own height
// (that goal becomes the circuit's targetPosition) and moves it there by at most `maxDistance`.
void runAtPlayer(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                 const BearKind& kind, const engine::GameObject& player, float maxDistance);
// Metres from the bear's model to the player; infinite without a player, so the bear walks on.
float distanceToPlayer(const engine::GameObject& model, const engine::GameObject* player);

}  // namespace animals
