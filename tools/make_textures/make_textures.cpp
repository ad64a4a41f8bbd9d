// make_textures OUTPUT_DIR: writes the HUD's and menus' pictures (8-bit RGBA PNGs) into
// OUTPUT_DIR, the same bytes on every run.
#include "tools/make_textures/ui_textures.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_textures OUTPUT_DIR\n";
    return 2;
  }
  try {
    for (const std::filesystem::path& file : ui_art::writeUiTextures(argv[1])) {
      std::cout << file.string() << ": " << std::filesystem::file_size(file) << " bytes\n";
    }
  } catch (const std::runtime_error& e) {
    std::cerr << "make_textures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
