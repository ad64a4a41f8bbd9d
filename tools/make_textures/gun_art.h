// The main menu's shop pictures: each of the seven rifles as a side-on silhouette in the HUD's
// palette, and the lock laid over a gun the player does not own (240 × 90 each).
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

// Gun `gun` (1..7): the M24 to the AR 25, each from its own row of proportions.
void drawGun(Raster& r, int gun);
// A dark veil with a padlock in its middle.
void drawGunLock(Raster& r);

}  // namespace ui_art
