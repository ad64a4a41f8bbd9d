// The level scenes' set-up component and their intro panel, added to the registry the scene
// loader reads.
#pragma once

namespace level {

// LevelSetup under the names the six level scenes know it by: LevelController ("Level1"),
// Level_2_Controller ("Level2"), DuckLevelController ("Level3"), WolfInstantiate ("Level4"),
// StagInstantiate ("Level5") and Level_Controller_Snow ("Level6"); and the scenes' MissionIntro
// panel.
void registerSetupComponents();

}  // namespace level
