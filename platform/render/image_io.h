// Frames out of the GL and into files: reading the current framebuffer and writing PNGs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace render {

// Reads the current framebuffer's width x height pixels: RGBA, rows top to bottom.
std::vector<uint8_t> readPixels(int width, int height);
// Writes an 8-bit RGBA PNG (rows top to bottom); false when the file cannot be written or the
// pixel count does not match.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace render
