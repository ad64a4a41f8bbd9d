#include "level/setup/setup_components.h"

#include "level/setup/duck_level_controller.h"
#include "level/setup/level_2_controller.h"
#include "level/setup/level_controller.h"
#include "level/setup/level_controller_snow.h"
#include "level/setup/mission_intro.h"
#include "level/setup/stag_instantiate.h"
#include "level/setup/wolf_instantiate.h"

namespace level {

void registerSetupComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<LevelController>();
  r.add<Level_2_Controller>();
  r.add<DuckLevelController>();
  r.add<WolfInstantiate>();
  r.add<StagInstantiate>();
  r.add<Level_Controller_Snow>();
  r.add<MissionIntro>();
}

}  // namespace level
