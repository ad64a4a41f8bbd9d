// A snow bear: it patrols its four points and notices the first shot only while the player is
// within 50 units of it (the shot flag stays set, so coming within 50 later alerts it at once);
// it then stands 2 s in "idle4Legs" and chases the player directly, biting within 3 units for
// 0.8 health per frame. A body hit kills it and counts one killed animal; a dead bear only
// snaps to the ground.
#pragma once

#include "animals/patrol/predator_animal.h"
#include "platform/engine/component_of.h"

namespace animals {

class Bear_Controller_Snow : public engine::ComponentOf<Bear_Controller_Snow, PredatorAnimal> {
 public:
  // The player's distance within which the first shot alerts the bear.
  static constexpr float kHearing = 50.0f;

  static void describe(engine::Binding<Bear_Controller_Snow>& b);

  bool runmode = false;         // chasing: set when the alert wait ends
  float playerdistance = 0.0f;  // from this object to the player, measured every frame
  bool walkmode = true;         // kept for the scenes; nothing depends on it

  void onStart() override;
  void onUpdate() override;
};

}  // namespace animals
