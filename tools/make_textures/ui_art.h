// The HUD's and menus' pictures, each drawn over its whole raster in the raster's design
// pixels. One palette and one flat, faceted look: dark olive plates with a cream rim, facets
// lit from the upper left.
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

// The mission controller's left plate: the countdown in its upper row, the player's health in
// its lower one, a clock and a heart in the icon column at the left (236 × 170).
void drawTimerHealthPlate(Raster& r);
// The right plate: the kill count, its left end left clear for the level's animal icon
// (animal_icons.h) that the HUD draws over it (236 × 96).
void drawKillsPlate(Raster& r);
// The round red trigger with a cartridge on it (120 × 120); pressed is darker and sunk.
void drawFireButton(Raster& r, bool pressed);
// A scope lens in a metal bezel (100 × 100); pressed is darker.
void drawZoomButton(Raster& r, bool pressed);
// A menu panel's backdrop over the whole raster, a title band down to `titleBottom`.
void drawPanel(Raster& r, float titleBottom);
// Black with a round clear window, the crosshair of a hunting scope in it (square).
void drawScopeOverlay(Raster& r);

}  // namespace ui_art
