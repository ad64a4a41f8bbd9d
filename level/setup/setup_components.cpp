/*
 * Registers one class, LevelSetup, under six names, so a scene using any of them gets the same
 * behaviour and differs only in its table.
 */
#include "level/setup/setup_components.h"

#include "level/setup/level_setup.h"
#include "level/setup/mission_intro.h"

namespace level {

void registerSetupComponents() {
  auto& r = engine::ComponentRegistry::global();
  for (const char* name : {"LevelController", "Level_2_Controller", "DuckLevelController",
                           "WolfInstantiate", "StagInstantiate", "Level_Controller_Snow"}) {
    r.add<LevelSetup>(name);
  }
  r.add<MissionIntro>();
}

}  // namespace level
