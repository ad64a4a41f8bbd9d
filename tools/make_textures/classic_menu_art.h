// The classic front end's pictures (textures/ui/classic_*.png): the menu's logo, its Play, Rate,
// More and free-coins art, the exit dialogue and its two buttons, the picture buttons with their
// hover looks, and the level list's backdrop, level pictures, lock, Next and Home. The same dark
// faceted plates and cream and gold accents as the new front end; words are drawn in strokes.
#pragma once

#include "tools/make_textures/ui_textures.h"

#include <span>

namespace ui_art {

std::span<const UiTexture> classicMenuTextures();

}  // namespace ui_art
