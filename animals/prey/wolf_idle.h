// The standing wolf: its model snapped to the ground, no clip of its own, until a body hit on the
// model's name kills it (see ground_prey.h).
#pragma once

#include "platform/engine/component_type.h"
#include "platform/engine/field_codec.h"

#include <string>

namespace animals {

class Wolf_Idle : public engine::ComponentOf<Wolf_Idle> {
 public:
  static void describe(engine::Binding<Wolf_Idle>& b) {
    b.name("Wolf_Idle")
        .field("myTransform", &Wolf_Idle::myTransform)
        .field("transformname", &Wolf_Idle::transformname)
        .field("animstate", &Wolf_Idle::animstate)
        .field("death", &Wolf_Idle::death)
        .field("deathsound", &Wolf_Idle::deathsound);
  }

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> myTransform;  // the model: snapped, animated, has the collider
  std::string transformname;                    // hit name: the model's name, taken at start
  bool animstate = true;                        // alive
  bool death = false;
  engine::SoundAsset deathsound;
};

}  // namespace animals
