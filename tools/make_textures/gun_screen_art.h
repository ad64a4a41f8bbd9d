// The classic gun screen's pictures: the cash plate, the equip and equipped buttons, the price
// tag, the popup's close button and the not-enough-cash popup. Same palette and faceted look as
// the new front end's panels.
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

// A plate with a gold coin at its left; the cash figure goes to its right (200 × 90).
void drawCashPlate(Raster& r);
// A plate button with a crosshair at its left; hover is lighter (232 × 68).
void drawEquipButton(Raster& r, bool hover);
// The same plate, sunk and gold-rimmed, a tick at its left: the gun carried now (232 × 68).
void drawEquippedButton(Raster& r);
// A price tag with its punched hole at the left (232 × 68).
void drawPriceTag(Raster& r);
// A round red button with a cream cross; hover is lighter (80 × 80).
void drawCloseButton(Raster& r, bool hover);
// The popup: a panel with an empty purse and a coin struck through, the cash too short (550 × 324).
void drawNotEnoughCash(Raster& r);

}  // namespace ui_art
