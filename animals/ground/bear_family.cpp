/*
 * Holds the movement steps both bears use, with clips taken from the BearKind passed in. Animation
 * goes to the model, while movement goes to the bear's own object.
 */
#include "animals/ground/bear_family.h"

#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"

#include <limits>

namespace animals {

void startBearCircuit(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                      const BearKind& kind) {
  if (!level::playState(*bear.world()).gameover) crossFadeOn(model, kind.walk);
  circuit.beginCircuit(bear);
}

void walkCircuit(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                 const BearKind& kind, float speed) {
  crossFadeOn(model, kind.walk);
  circuit.stepCircuit(bear, speed * bear.world()->deltaTime());
}

// Overwrites the circuit's goal but not its leg. A bear that loses the player on leg 1 therefore
// first walks to the player's last position, and on arrival begins leg 2, without having reached
// the waypoint of leg 1.
void runAtPlayer(engine::Component& bear, WaypointCircuit& circuit, engine::GameObject& model,
                 const BearKind& kind, const engine::GameObject& player, float maxDistance) {
  playOn(model, kind.run);
  engine::Transform& t = bear.transform();
  circuit.targetPosition = player.transform().position();
  circuit.targetPosition.y = t.position().y;
  t.lookAt(circuit.targetPosition);
  t.setPosition(engine::moveTowards(t.position(), circuit.targetPosition, maxDistance));
}

float distanceToPlayer(const engine::GameObject& model, const engine::GameObject* player) {
  // Infinity passes every "distance >= alertRange" test, so callers need no null check of their
  // own.
  if (!player) return std::numeric_limits<float>::infinity();
  return glm::distance(model.transform().position(), player->transform().position());
}

}  // namespace animals
