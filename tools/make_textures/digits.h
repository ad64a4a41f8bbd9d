// Numbers drawn as seven-segment strokes with round caps, for pictures that carry a level's
// number (campaign map markers, the classic level list).
#pragma once

#include "tools/make_textures/raster.h"

#include <glm/vec2.hpp>

namespace ui_art {

// One digit 0-9 inside the box at `topLeft`, `size` big, strokes `stroke` either side.
void drawDigit(Raster& r, int value, glm::vec2 topLeft, glm::vec2 size, float stroke, Rgba colour);
// The number centred at `centre`, each digit `size` big.
void drawNumber(Raster& r, int value, glm::vec2 centre, glm::vec2 size, float stroke, Rgba colour);

}  // namespace ui_art
