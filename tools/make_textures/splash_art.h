// The splash picture: a stag on a ridge at dusk seen through a scope's reticle, in the HUD's
// flat, faceted palette (640 × 360, drawn to fill a 16:9 screen).
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

void drawSplash(Raster& r);

}  // namespace ui_art
