// The rifle scope drawn over a zoomed view: black outside a centred circle whose diameter is the
// screen's shorter side, with a thin cross-hair reticle and heavier posts towards the rim, black
// with a light edge so they read over snow and night alike.
// assets/textures/ui/scope.png replaces the drawn one when it exists (the same layout: a square
// image, opaque outside the round window).
#pragma once

#include <cstdint>
#include <vector>

namespace render {

// Cameras narrower than this (vertical field of view, degrees) look through the scope.
inline constexpr float kScopeFieldOfView = 40.0f;
inline constexpr const char* kScopeTexture = "textures/ui/scope.png";

// The drawn scope image, `size` x `size` RGBA (rows top to bottom): black outside the circle
// with an anti-aliased rim, clear inside but for the reticle (black lines edged in light grey).
std::vector<uint8_t> scopeImage(int size);

// The flash of a shot seen through the scope, `size` x `size` RGBA (white, its light in alpha, to
// be tinted and added over the view): a glow inside the circle's edge, strongest at the bottom of
// the glass, over a faint brightening of the whole glass; nothing outside.
std::vector<uint8_t> scopeFlashImage(int size);

}  // namespace render
