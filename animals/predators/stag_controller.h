// A stag that flees: it patrols its four points until the first shot of the level, then freezes
// in "idle2" and 3 s later runs along its three run points, standing at the last for the rest of
// the level. A head or body hit kills it and pays by the kind of shot.
#pragma once

#include "animals/predators/stag_animal.h"

namespace animals {

class Stag_Controller : public AnimalOf<Stag_Controller, FleeingStag> {
 public:
  static void describe(engine::Binding<Stag_Controller>& b) {
    b.name("Stag_Controller");
    bindStagFields(b);
  }

  void onStart() override { startFleeing(); }
  void onUpdate() override { fleeingFrame(stagKind(Stag::Running)); }
};

}  // namespace animals
