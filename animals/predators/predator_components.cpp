/*
 * Enters the damage receivers and animal controllers into the global component registry, one
 * explicit call per class.
 */
#include "animals/predators/predator_components.h"

#include "animals/predators/bear_controller_snow.h"
#include "animals/predators/bullet_hit.h"
#include "animals/predators/lion_controller.h"
#include "animals/predators/patrol_walker.h"
#include "animals/predators/stag_controller.h"
#include "animals/predators/stag_controller_snow.h"
#include "animals/predators/stag_controller_walking.h"
#include "animals/predators/stag_head_shoot_controller.h"
#include "animals/predators/status.h"
#include "animals/predators/wolf_controller.h"

namespace animals {

// A new controller needs its own line here; including its header registers nothing.
void registerPredatorComponents() {
  // Held by reference so that the additions land in the shared registry.
  auto& r = engine::ComponentRegistry::global();
  r.add<Status>();
  r.add<BulletHit>();
  r.add<Bulletdestroy>();
  r.add<LionController>();
  r.add<Stag_Controller>();
  r.add<Stag_Controller_Snow>();
  r.add<StagController_Walking>();
  r.add<StagHeadShoot_Controller>();
  r.add<Wolf_Controller>();
  r.add<Bear_Controller_Snow>();
  r.add<Wolf_Controller_New>();
  r.add<BoarController_Walk>();
  r.add<Rabbit_ControllerNew>();
}

}  // namespace animals
