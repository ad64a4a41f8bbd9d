// The kill counter's animal icons: the hunted animal's head (or, for the birds, its shape in
// flight) in gold inside a scope's crosshair, one per animal the hunts know. The HUD draws the
// level's icon over the kills plate (64 × 64).
#pragma once

#include "tools/make_textures/raster.h"

#include <array>
#include <string_view>

namespace ui_art {

enum class Species { Stag, Rabbit, Wolf, Boar, Eagle, Duck, Lion, Bear };

struct KillIcon {
  Species species;
  std::string_view name;  // kill_NAME.png
};

inline constexpr std::array<KillIcon, 8> kKillIcons{{
    {Species::Stag, "stag"},
    {Species::Rabbit, "rabbit"},
    {Species::Wolf, "wolf"},
    {Species::Boar, "boar"},
    {Species::Eagle, "eagle"},
    {Species::Duck, "duck"},
    {Species::Lion, "lion"},
    {Species::Bear, "bear"},
}};

void drawKillIcon(Raster& r, Species species);

}  // namespace ui_art
