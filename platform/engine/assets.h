// Where the game's data lives and how scene files name it: asset paths are relative to the
// asset folder ("sounds/click.wav"), never absolute and never climbing out with "..".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
 public:
  explicit Assets(std::filesystem::path root) : m_root(std::move(root)) {}

  // The folder named by HUNT_ASSET_DIR, else the source tree's assets/ folder.
  static std::filesystem::path defaultRoot();

  const std::filesystem::path& root() const { return m_root; }
  // Why an asset path is unusable ("" when it is fine): malformed, or no such file.
  std::string problem(std::string_view assetPath) const;
  bool exists(std::string_view assetPath) const { return problem(assetPath).empty(); }
  // The file behind a well-formed asset path (it may not exist).
  std::optional<std::filesystem::path> resolve(std::string_view assetPath) const;

 private:
  std::filesystem::path m_root;
};

// A well-formed asset path: relative, '/'-separated, no empty, "." or ".." parts.
bool isWellFormedAssetPath(std::string_view assetPath);

}  // namespace engine
