// A 16-bit grayscale PNG encoder (stb_image_write writes only 8 bits per channel). The image data
// goes into stored (uncompressed) deflate blocks: heightmaps are small, and the file stays
// byte-for-byte reproducible.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace terrain {

// The PNG file's bytes; samples are row-major, width × height values.
std::string encodeGray16Png(int width, int height, const std::vector<uint16_t>& samples);

}  // namespace terrain
