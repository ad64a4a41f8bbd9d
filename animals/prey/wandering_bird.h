// The wandering birds of the bird levels: the duck (Duck_Controller) and the eagle
// (Eagle_Controller), one behaviour with the species' clips.
//
// Alive, the bird cross-fades to its flying clip and flies the waypoint circuit level, at the
// height it had when it started (waypoint_circuit.h). Every frame: nothing while the mission is
// over (physics still moves a falling bird); a body hit on its own object's name kills it, with no
// sound, tag, collider or clip change; dead, it falls (bird_fall.h) and its kill counts when it
// lands, once.
#pragma once

#include "animals/prey/bird_fall.h"
#include "animals/prey/component_kind.h"
#include "animals/prey/waypoint_circuit.h"
#include "platform/engine/component_type.h"

#include <string>

namespace animals {

class WanderingBird : public engine::ComponentOf<WanderingBird>,
                      public WaypointCircuit,
                      public BirdFall {
 public:
  // The table the kinds extend; the class itself is not a scene component.
  static void describe(engine::Binding<WanderingBird>& b) {
    b.name("WanderingBird")
        .field("Myself", &WanderingBird::Myself)
        .field("Speed", &WanderingBird::Speed)
        .field("objname", &WanderingBird::objname)
        .field("death", &WanderingBird::death)
        .field("counter", &WanderingBird::counter);
    bindWaypointCircuit(b);
    bindBirdFallSettings(b);
    bindBirdFallState(b);
  }

  virtual const BirdClips& clips() const = 0;

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: animated; the ground ray starts from it
  float Speed = 3.0f;                      // metres per second
  std::string objname;                     // hit name: the own object's name, taken at start
  bool death = false;
  bool counter = true;  // the kill is still to be counted
};

class Duck_Controller final : public ComponentKind<Duck_Controller, WanderingBird> {
 public:
  static void describe(engine::Binding<Duck_Controller>& b) {
    b.name("Duck_Controller").extends<WanderingBird>();
  }
  const BirdClips& clips() const override { return kDuckClips; }
};

class Eagle_Controller final : public ComponentKind<Eagle_Controller, WanderingBird> {
 public:
  static void describe(engine::Binding<Eagle_Controller>& b) {
    b.name("Eagle_Controller").extends<WanderingBird>();
  }
  const BirdClips& clips() const override { return kEagleClips; }
};

}  // namespace animals
