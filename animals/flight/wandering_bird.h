// The wandering birds of the bird levels: the duck (Duck_Controller) and the eagle
// (Eagle_Controller), one class under two scene names with the species' clips as its kind.
//
// Alive, the bird cross-fades to its flying clip and flies the waypoint circuit level, at the
// height it had when it started (waypoint_circuit.h). Every frame: nothing while the mission is
// over (physics still moves a falling bird); a body hit on its own object's name kills it and
// tags its object "deadbody" (so a shot at the body shows no close-up), with no sound, collider or
// clip change; dead, it falls (bird_fall.h) and its kill counts when it lands, once.
#pragma once

#include "animals/flight/bird_fall.h"
#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component_of.h"

#include <span>
#include <string>

namespace animals {

// The wandering birds, one row a scene name.
std::span<const BirdKind> wanderingBirdKinds();

class WanderingBird : public engine::ComponentOf<WanderingBird>,
                      public WaypointCircuit,
                      public BirdFall {
 public:
  static void describe(engine::Binding<WanderingBird>& b);

  const BirdKind& kind() const { return *m_kind; }
  const BirdClips& clips() const { return m_kind->clips; }

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: animated; the ground ray starts from it
  float Speed = 3.0f;                      // metres per second
  std::string objname;                     // hit name: the own object's name, taken at start
  bool death = false;
  bool counter = true;  // the kill is still to be counted

 private:
  friend void registerWanderingBirds(engine::ComponentRegistry& registry);
  const BirdKind* m_kind = &wanderingBirdKinds().front();
};

// Registers the wandering bird under each of its scene names.
void registerWanderingBirds(engine::ComponentRegistry& registry);

}  // namespace animals
