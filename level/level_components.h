// The level's mission components, added to the registry the scene loader reads.
#pragma once

namespace level {

// GUI_Controller, GUI_Score, DragonCounter, PlayerHealth and Coins.
void registerMissionComponents();

}  // namespace level
