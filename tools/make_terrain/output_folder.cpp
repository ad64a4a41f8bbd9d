/*
 * Checks a tool's single argument, makes sure that directory exists, and writes whole files.
 * Errors go to standard error and come back as an empty optional or false.
 */
#include "tools/make_terrain/output_folder.h"

#include <fstream>
#include <iostream>

namespace terrain {

std::optional<std::filesystem::path> outputFolder(int argc, char** argv, const char* program) {
  if (argc != 2) {
    std::cerr << "usage: " << program << " OUTPUT_DIR\n";
    return std::nullopt;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << dir.string() << ": cannot create the folder: " << ec.message() << "\n";
    return std::nullopt;
  }
  return dir;
}

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write error that surfaces only then still sets the stream's
  // state before the test below.
  out.close();
  if (!out) std::cerr << file.string() << ": cannot be written\n";
  return static_cast<bool>(out);
}

}  // namespace terrain
