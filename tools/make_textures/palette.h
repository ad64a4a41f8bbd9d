// The colours every interface picture shares, so the HUD, the menus and the rifles read as one set.
#pragma once

#include "tools/make_textures/raster.h"

namespace ui_art {

inline const Rgba kCream = hex(0xf2e6c8);  // text and highlights
inline const Rgba kGold = hex(0xe0bd62);   // accents
inline const Rgba kLens = hex(0x1f5370);   // scope glass
inline const Rgba kInk = hex(0x0b0d0b);    // outlines

}  // namespace ui_art
