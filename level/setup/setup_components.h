// The six level scenes' set-up components and their intro panel, added to the registry the scene
// loader reads.
#pragma once

namespace level {

// LevelController ("Level1"), Level_2_Controller ("Level2"), DuckLevelController ("Level3"),
// WolfInstantiate ("Level4"), StagInstantiate ("Level5") and Level_Controller_Snow ("Level6"),
// and the scenes' MissionIntro panel.
void registerSetupComponents();

}  // namespace level
