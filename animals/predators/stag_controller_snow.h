// A stag of the snow levels: only a shot while the player is within 25 units of it alerts it;
// it then keeps patrolling for 4 s and flees along its three run points. Its waits are longer
// than the other stags' (4, 3.8, 4, 3.8 and 3 s). A head or body hit kills it and pays by the
// kind of shot.
#pragma once

#include "animals/predators/stag_animal.h"

namespace animals {

class Stag_Controller_Snow : public AnimalOf<Stag_Controller_Snow, FleeingStag> {
 public:
  static void describe(engine::Binding<Stag_Controller_Snow>& b) {
    b.name("Stag_Controller_Snow");
    bindStagFields(b);
    bindInherited(b, "playerdistance", &Stag_Controller_Snow::playerdistance);
    bindInherited(b, "walkmode", &Stag_Controller_Snow::walkmode);
  }

  void onStart() override { startFleeing(); }
  void onUpdate() override { fleeingFrame(stagKind(Stag::Snow)); }
};

}  // namespace animals
