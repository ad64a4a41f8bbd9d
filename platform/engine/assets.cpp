/*
 * Turns the asset names used in scenes into files under one root folder. The check is purely on
 * the text, and resolve() applies it before joining, so problem() touches the disk only for
 * well-formed names.
 */
#include "platform/engine/assets.h"

#include <cstdlib>

namespace engine {

std::filesystem::path Assets::defaultRoot() {
  // An empty variable falls through to the folder compiled in as the HUNT_ASSET_DIR macro.
  if (const char* env = std::getenv("HUNT_ASSET_DIR"); env && *env) return env;
  return HUNT_ASSET_DIR;
}

bool isWellFormedAssetPath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.back() == '/') return false;
  if (p.find('\\') != std::string_view::npos || p.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // For "sounds/click.wav" the parts are [0, 6) and [7, 16); start then becomes 17, past the size
  // of 16, and the loop ends.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    const std::string_view part = p.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Assets::resolve(std::string_view assetPath) const {
  if (!isWellFormedAssetPath(assetPath)) return std::nullopt;
  return m_root / std::filesystem::path(std::string(assetPath));
}

std::string Assets::problem(std::string_view assetPath) const {
  auto file = resolve(assetPath);
  if (!file) return "malformed asset path \"" + std::string(assetPath) + "\"";
  std::error_code ec;
  // With an error code the call doesn't throw: an unreadable path is reported as not found, and so
  // is a folder.
  if (!std::filesystem::is_regular_file(*file, ec)) {
    return "asset \"" + std::string(assetPath) + "\" not found in " + m_root.string();
  }
  return "";
}

}  // namespace engine
