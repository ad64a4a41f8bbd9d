// The effects' textures, drawn by code: white light in all four channels (the colour comes from
// the vertices), `size` x `size`, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace render {

// A muzzle flash's star: a hot round core with `rays` tapering rays, dark at the square's edge.
std::vector<uint8_t> flashStarImage(int size, int rays);
// A soft round glow, brightest at the centre; across its middle row, a ribbon's cross-section.
std::vector<uint8_t> glowImage(int size);
// A puff of dust: a soft, lumpy-edged blob, nearly even across its middle.
std::vector<uint8_t> puffImage(int size);

}  // namespace render
