/*
 * Turns the links table into a map from name to url. Both entry points, from an asset or from
 * text, go through the same reader, whose checks accept a table only if its names are exactly
 * those of kLinkNames, once each; byName then builds the map.
 */
#include "menus/menu_links.h"

#include "menus/data_table.h"

#include <array>

namespace menus {

namespace {

struct LinkRow {
  std::string name;
  std::string url;
};

// The main menu's three, the classic menu's exit dialogue, More and Rate, and the classic picture
// buttons' two.
constexpr std::array<std::string_view, 8> kLinkNames = {
    "MoreGames",   "RateUS",      "PrivacyPolicy", "ClassicExitGame",
    "ClassicMore", "ClassicRate", "MoreButton",    "RateButton"};

std::string allNames() {
  std::string out;
  for (std::string_view n : kLinkNames) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// An empty result means the name is accepted; otherwise the text is the complaint, listing the
// valid names.
std::string knownName(const std::string& name) {
  for (std::string_view n : kLinkNames) {
    if (n == name) return "";
  }
  return "no link is called \"" + name + "\" (" + allNames() + ")";
}

// Reports the first absent name in kLinkNames order: a table holding just RateUS is turned down
// for MoreGames.
std::string everyLink(const std::vector<LinkRow>& rows) {
  for (std::string_view n : kLinkNames) {
    bool found = false;
    for (const LinkRow& r : rows) found = found || r.name == n;
    if (!found) return "the links have no row for " + std::string(n);
  }
  return "";
}

TableReader<LinkRow> reader() {
  TableReader<LinkRow> t;
  t.column<std::string>("name", &LinkRow::name, knownName, Distinct::Yes)
      .column<std::string>("url", &LinkRow::url)
      .wholeTable(everyLink);
  return t;
}

std::map<std::string, std::string> byName(const std::vector<LinkRow>& rows) {
  std::map<std::string, std::string> links;
  // Distinct::Yes has already refused repeated names, so no row overwrites another.
  for (const LinkRow& r : rows) links[r.name] = r.url;
  return links;
}

}  // namespace

std::map<std::string, std::string> readMenuLinks(const engine::Assets& assets,
                                                 const std::string& assetPath) {
  return byName(reader().read(assets, assetPath));
}

std::map<std::string, std::string> parseMenuLinks(const std::string& text,
                                                  const std::string& file) {
  return byName(reader().parse(text, file));
}

}  // namespace menus
