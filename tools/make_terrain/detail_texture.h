// The ground's detail texture: four tiling noise layers the terrain shader lays over the faces'
// colours, one per channel, so one texture fetch per scale serves every kind of ground.
//   red:   fine grain (grass stalks, gravel), a few centimetres across at the near repeat
//   green: patches a few metres across (worn and lush grass, dry spots)
//   blue:  ridged cracks for rock faces
//   alpha: broad, soft variation for the far repeat
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace terrain {

// size × size RGBA pixels, rows top to bottom; tiles seamlessly in both directions.
std::vector<uint8_t> buildDetailTexture(int size, uint32_t seed);

// The PNG file's bytes of that texture (8-bit RGBA).
std::string encodeDetailPng(int size, const std::vector<uint8_t>& rgba);

// The texture the game ships: assets/textures/terrain/detail.png.
inline constexpr int kDetailSize = 256;
inline constexpr uint32_t kDetailSeed = 7;
inline constexpr const char* kDetailFile = "detail.png";

}  // namespace terrain
