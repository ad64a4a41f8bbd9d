// The idling boar: snapped to the ground, playing "idle1" until a body hit kills it. Its model is
// its own object, whatever the editor set (see ground_prey.h).
#pragma once

#include "platform/engine/component_type.h"
#include "platform/engine/field_codec.h"

#include <string>

namespace animals {

class BoarController_Idle : public engine::ComponentOf<BoarController_Idle> {
 public:
  static void describe(engine::Binding<BoarController_Idle>& b) {
    b.name("BoarController_Idle")
        .field("myTransform", &BoarController_Idle::myTransform)
        .field("transformname", &BoarController_Idle::transformname)
        .field("animstate", &BoarController_Idle::animstate)
        .field("death", &BoarController_Idle::death)
        .field("deathsound", &BoarController_Idle::deathsound);
  }

  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> myTransform;  // replaced at start by the own object
  std::string transformname;                    // hit name: the own object's name, taken at start
  bool animstate = true;                        // alive
  bool death = false;
  engine::SoundAsset deathsound;
};

}  // namespace animals
