// A stag that walks a closed loop of four points, starting at phase 1 (towards `target2`) and
// returning to `target1` in phase 4, never reacting to shots. It runs the game at full speed when
// it starts. A head or body hit kills it and pays by the kind of shot.
#pragma once

#include "animals/predators/stag_animal.h"

namespace animals {

class StagHeadShoot_Controller : public AnimalOf<StagHeadShoot_Controller, StagAnimal> {
 public:
  static void describe(engine::Binding<StagHeadShoot_Controller>& b) {
    b.name("StagHeadShoot_Controller");
    bindInherited(b, "moveSpeed", &StagHeadShoot_Controller::moveSpeed);
    bindInherited(b, "rotationSpeed", &StagHeadShoot_Controller::rotationSpeed);
    // The loop's fourth goal takes the start point's place in the shared patrol.
    bindInherited(b, "target1", &StagHeadShoot_Controller::starttarget);
    bindInherited(b, "target2", &StagHeadShoot_Controller::target2);
    bindInherited(b, "target3", &StagHeadShoot_Controller::target3);
    bindInherited(b, "target4", &StagHeadShoot_Controller::target4);
    bindInherited(b, "myTransform", &StagHeadShoot_Controller::myTransform);
    bindInherited(b, "distance", &StagHeadShoot_Controller::distance);
    bindInherited(b, "number", &StagHeadShoot_Controller::number);
    bindInherited(b, "transformname", &StagHeadShoot_Controller::transformname);
    bindInherited(b, "death", &StagHeadShoot_Controller::death);
    bindInherited(b, "animstate", &StagHeadShoot_Controller::animstate);
    bindMarkerFields(b);
  }

  void onStart() override;
  void onUpdate() override { patrollingFrame(stagKind(Stag::HeadShoot)); }
};

}  // namespace animals
