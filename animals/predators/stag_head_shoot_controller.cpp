#include "animals/predators/stag_head_shoot_controller.h"

#include "platform/engine/world.h"

namespace animals {

void StagHeadShoot_Controller::onStart() {
  myTransform = gameObject().ref();
  number = 1.0f;
  // No start leg: the loop begins at phase 1.
  starttar = false;
  world()->setTimeScale(1.0f);
  startStag();
}

}  // namespace animals
