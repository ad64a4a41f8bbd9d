// The player's layer on the shooter kit: touch look and fire (FPSInputController), picture
// buttons (Buttons), drag-to-turn (Cameramove_New), the spinning display (Weapon_Rotation) and
// the gun loadout (gun_loadout.h).
#pragma once

namespace level {

// Registers the kit's components and the player's with the scene loader, and installs the gun
// loadout as the kit's tuning.
void registerPlayerComponents();

}  // namespace level
