/*
 * Copies the framebuffer into top-down RGBA bytes and saves such bytes as a PNG. The result of
 * readPixels can go straight to writePng with the same width and height.
 */
#include "platform/render/image_io.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace render {

std::vector<uint8_t> readPixels(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The GL's rows run bottom to top.
  for (int y = 0; y < height / 2; ++y) {
    // Swaps row y with its mirror; at height 5 the pairs are 0-4 and 1-3, and the middle row
    // stays.
    std::swap_ranges(pixels.begin() + static_cast<long>(y * row),
                     pixels.begin() + static_cast<long>((y + 1) * row),
                     pixels.begin() + static_cast<long>((height - 1 - y) * row));
  }
  return pixels;
}

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba) {
  // The encoder reads width * height * 4 bytes without knowing the vector's size, so a mismatch
  // must stop here.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return false;
  }
  return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace render
