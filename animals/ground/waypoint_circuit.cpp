/*
 * Supplies the shared three-leg stepping with goals looked up by tag in the scene.
 */
#include "animals/ground/waypoint_circuit.h"

#include "platform/engine/world.h"

namespace animals {

void WaypointCircuit::beginCircuit(engine::Component& walker) {
  engine::Random& random = walker.world()->random();
  way1 = random.range(1, 4);
  way2 = random.range(1, 4);
  way3 = random.range(1, 4);
  path = 0;
  headFor(walker, way3);
}

void WaypointCircuit::stepCircuit(engine::Component& walker, float maxDistance) {
  // Indexed by leg, not by waypoint number. With way1 = 2, way2 = 3 and way3 = 1 the walker visits
  // target1, target2, target3, then target1 again.
  const int32_t waypointOfLeg[3] = {way3, way1, way2};
  stepThreeLegs(walker.transform(), targetPosition, path, maxDistance,
                [&](int32_t leg) { headFor(walker, waypointOfLeg[leg]); });
}

void WaypointCircuit::headFor(engine::Component& walker, int32_t waypoint) {
  engine::World& world = *walker.world();
  const std::string tag = kTagPrefix + std::to_string(waypoint);
  engine::GameObject* target = world.findWithTag(tag);
  if (!target) {
    // One flag covers the whole walker, so a second missing tag is not logged.
    if (!m_reportedMissing) {
      world.log().write(walker.gameObject().path() + ": no active object tagged \"" + tag + "\"");
      m_reportedMissing = true;
    }
    return;
  }
  player = target->ref();
  // Copies the position once, when the leg begins; a waypoint that moves later is not followed.
  targetPosition = target->transform().position();
}

}  // namespace animals
