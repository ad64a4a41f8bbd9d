// The campaign map's pictures: the 25 numbered level markers, the description card, the two
// popups and the unlock banner, the cash plate and the back, close, play and buy buttons. The
// same olive plates, cream rims and gold accents as the rest of the interface.
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

// How a button looks: at rest, under the pointer, held down.
enum class ButtonState { Normal, Hover, Active };

// A map marker: a numbered medallion on a pin (72 × 98).
void drawLevelMarker(Raster& r, int number, ButtonState state);
// The full-screen card behind a level's description (1024 × 768): a title band, the mission
// lines' plate and the three value plates of the right column (kills, reward, time).
void drawDescriptionCard(Raster& r);
// The insufficient-cash popup (929 × 460): a panel with an empty purse.
void drawCashPopup(Raster& r);
// The unlock popup (450 × 300): a panel with an open padlock.
void drawUnlockPopup(Raster& r);
// The gold ribbon over the unlock popup (300 × 40).
void drawUnlockBanner(Raster& r);
// The plate under the cash label (158 × 36), a coin at its left.
void drawCampaignCashPlate(Raster& r);
// Back to the previous view: an arrow pointing left (91 × 78).
void drawBackButton(Raster& r, ButtonState state);
// Closes a popup: a red disc with a cross (74 × 78).
void drawCloseButton(Raster& r, ButtonState state);
// Starts the level: a green plate with a play triangle and a rifle sight (220 × 70).
void drawPlayButton(Raster& r, ButtonState state);
// Buys the level: a gold plate with a coin at its left; the price is the button's text
// (220 × 70).
void drawBuyButton(Raster& r, ButtonState state);

}  // namespace ui_art
