// The circuit of three legs that running rabbits, bears and wandering birds walk, and the menu
// duck flies.
//
// A leg ends on exact arrival: when the walker's position equals the goal (squared distance below
// 1e-10), the next leg begins and its goal is taken, and the legs are checked in the order 0, 1, 2
// within one step, so a leg whose goal is the spot the walker stands on passes in the same step.
// Then the goal's height is replaced by the walker's own, the walker turns to look at it and moves
// straight towards it, stopping exactly on it: walkers keep the height they have.
//
// The waypoint circuit takes its goals from the scene: waypoint n is the first active object
// tagged "target" + n. way1, way2 and way3 are drawn from 1, 2, 3 when the walker starts, and the
// legs run way3, way1, way2, way3, way1, ... All walkers of a scene share the three waypoints.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <string>

namespace animals {

// One step along a three-leg circuit. `nextGoal(leg)` is called with the leg just begun (1, 2,
// then 0) and sets `targetPosition` to that leg's goal.
template <class NextGoal>
void stepThreeLegs(engine::Transform& walker, engine::Vec3& targetPosition, int32_t& path,
                   float maxDistance, NextGoal&& nextGoal) {
  for (int32_t leg = 0; leg < 3; ++leg) {
    if (path != leg || !engine::approximatelyEqual(walker.position(), targetPosition)) continue;
    path = (leg + 1) % 3;
    nextGoal(path);
  }
  targetPosition.y = walker.position().y;
  walker.lookAt(targetPosition);
  walker.setPosition(engine::moveTowards(walker.position(), targetPosition, maxDistance));
}

// The fields a waypoint walker keeps, as its scene and tools see them.
class WaypointCircuit {
 public:
  static constexpr const char* kTagPrefix = "target";

  // Draws way1, way2, way3 in that order from the world's random, sets leg 0 and heads for
  // waypoint way3.
  void beginCircuit(engine::Component& walker);
  // One step of the walker's own object, at most `maxDistance` metres.
  void stepCircuit(engine::Component& walker, float maxDistance);

  engine::Vec3 targetPosition{0.0f};       // the current goal; its height is the walker's
  engine::Ref<engine::GameObject> player;  // the current waypoint object
  int32_t path = 0;                        // leg 0, 1 or 2
  int32_t way1 = 0;                        // waypoint numbers 1..3
  int32_t way2 = 0;
  int32_t way3 = 0;

 private:
  // Takes waypoint n as the goal. Without an active object so tagged the goal stays as it was and
  // the walker's log line names the tag, once.
  void headFor(engine::Component& walker, int32_t waypoint);

  bool m_reportedMissing = false;
};

template <class C>
void bindWaypointCircuit(engine::Binding<C>& b) {
  b.field("targetPosition", &WaypointCircuit::targetPosition)
      .field("player", &WaypointCircuit::player)
      .field("path", &WaypointCircuit::path)
      .field("way1", &WaypointCircuit::way1)
      .field("way2", &WaypointCircuit::way2)
      .field("way3", &WaypointCircuit::way3);
}

}  // namespace animals
