// The crosshair shown over the open view when the scope is not up: four short cream ticks round
// a gap and a red centre dot, each edged in dark ink so it reads on sky, snow and night alike.
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

void drawCrosshair(Raster& r);

}  // namespace ui_art
