// The grazing rabbit: stands where the scene put it (no ground snap) cross-fading to "idle1"
// until a body hit kills it (see ground_prey.h).
#pragma once

#include "platform/engine/component_type.h"
#include "platform/engine/field_codec.h"

#include <string>

namespace animals {

class Rabbit_Idle : public engine::ComponentOf<Rabbit_Idle> {
 public:
  static void describe(engine::Binding<Rabbit_Idle>& b) {
    b.name("Rabbit_Idle")
        .field("Myself", &Rabbit_Idle::Myself)
        .field("objname", &Rabbit_Idle::objname)
        .field("animstatus", &Rabbit_Idle::animstatus)
        .field("death", &Rabbit_Idle::death)
        .field("deathsound", &Rabbit_Idle::deathsound);
  }

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> Myself;  // the model: animated, carries the collider
  std::string objname;                     // hit name: the own object's name, taken at start
  bool animstatus = true;                  // alive
  bool death = false;
  engine::SoundAsset deathsound;
};

}  // namespace animals
