// The list of the game's interface pictures under assets/textures/ui/ and how each is made.
#pragma once

#include "tools/make_textures/raster.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ui_art {

struct UiTexture {
  std::string file;      // name in textures/ui/
  glm::vec2 designSize;  // the size the HUD or menu draws it at, in 1024 × 768 design pixels
  float scale;           // output pixels per design pixel: 2 keeps it sharp on large screens
  std::function<void(Raster&)> draw;
};

std::span<const UiTexture> uiTextures();

// The picture as its recipe paints it.
Raster render(const UiTexture& texture);

// Writes every picture into `dir` (made if missing) and returns the files written; throws
// std::runtime_error naming the file or folder that could not be written.
std::vector<std::filesystem::path> writeUiTextures(const std::filesystem::path& dir);

}  // namespace ui_art
