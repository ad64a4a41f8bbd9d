/*
 * Reads an asset's text and turns single YAML nodes into checked values; a bad value throws
 * LoadError with the node's position, to which SettingsMap::parse() adds the file name.
 */
#include "platform/ads/settings_map.h"

#include <fstream>
#include <sstream>

namespace mobileads {

std::string readAssetText(const engine::Assets& assets, const std::string& assetPath) {
  const auto file = assets.resolve(assetPath);
  if (!file || !assets.exists(assetPath)) {
    throw engine::FileError("no settings file " + assetPath + ": " + assets.problem(assetPath));
  }
  std::ifstream in(*file);
  std::ostringstream text;
  text << in.rdbuf();
  // Tests in, not text: inserting an empty file's buffer sets the fail bit of text alone, so an
  // empty file gives "".
  if (!in) throw engine::FileError(file->string() + ": cannot be read");
  return text.str();
}

double numberIn(const YAML::Node& node, double low, double high) {
  double value = 0.0;
  // The negated comparisons also reject NaN, which compares false with both limits.
  if (!node.IsScalar() || !YAML::convert<double>::decode(node, value) || !(value >= low) ||
      !(value <= high)) {
    throw engine::LoadError(
        node.Mark(), "needs a number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value;
}

bool flag(const YAML::Node& node) {
  bool value = false;
  if (!node.IsScalar() || !YAML::convert<bool>::decode(node, value)) {
    throw engine::LoadError(node.Mark(), "needs true or false");
  }
  return value;
}

std::string text(const YAML::Node& node) {
  if (!node.IsScalar()) throw engine::LoadError(node.Mark(), "needs a text");
  return node.Scalar();
}

}  // namespace mobileads
