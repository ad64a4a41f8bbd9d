// The outside links of the menus (assets/data/links.yaml): one row per link, named by the menu
// operation or the picture button that opens it. An empty url is a link left unset.
//
//   - {name: RateUS, url: "https://play.google.com/store/apps/details?id=..."}
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace menus {

inline constexpr std::string_view kLinksFile = "data/links.yaml";

// Link by name; throws engine::FileError "file:line:col: ..." for a bad row, an unknown or
// repeated name, or a missing link.
std::map<std::string, std::string> readMenuLinks(
    const engine::Assets& assets, const std::string& assetPath = std::string(kLinksFile));

// The same from text, as the file `file`.
std::map<std::string, std::string> parseMenuLinks(const std::string& text, const std::string& file);

}  // namespace menus
