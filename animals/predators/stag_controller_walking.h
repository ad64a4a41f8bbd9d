// A stag that never reacts to shots: it patrols its four points until it is killed. A head or
// body hit kills it and pays by the kind of shot.
#pragma once

#include "animals/predators/stag_animal.h"

namespace animals {

class StagController_Walking : public AnimalOf<StagController_Walking, StagAnimal> {
 public:
  static void describe(engine::Binding<StagController_Walking>& b) {
    b.name("StagController_Walking");
    bindStagFields(b);
  }

  void onStart() override { startStag(); }
  void onUpdate() override { patrollingFrame(stagKind(Stag::Walking)); }
};

}  // namespace animals
