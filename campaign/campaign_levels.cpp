/*
 * Turns the level table's text into checked CampaignLevel rows and answers lookups on them. Both
 * entry points build the same reader, which judges single values by the column checks and then the
 * rows together by wholeTableProblem. A check returns an empty string for a good value and
 * otherwise the words of the complaint. The lookups take a span and keep no state, so they work on
 * whatever rows the caller holds.
 */
#include "campaign/campaign_levels.h"

#include "menus/data_table.h"

#include <algorithm>
#include <cctype>

namespace campaign {

namespace {

std::string atLeastOne(const int32_t& value) {
  return value >= 1 ? "" : "must be at least 1, found " + std::to_string(value);
}

std::string numberProblem(const int32_t& number) {
  return number >= 1 && number <= kLevelCount
             ? ""
             : "must be a level from 1 to " + std::to_string(kLevelCount) + ", found " +
                   std::to_string(number);
}

std::string notEmpty(const std::string& text) {
  return text.empty() ? "is empty" : "";
}

// Scene names are letters, digits and underscores, as the build list holds them.
std::string sceneProblem(const std::string& scene) {
  // all_of is true for an empty range, so emptiness needs its own test. The cast matters because
  // isalnum is undefined for a negative char.
  const bool wellFormed = !scene.empty() && std::all_of(scene.begin(), scene.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  return wellFormed ? "" : "\"" + scene + "\" is not a scene name";
}

// Rows come in map order, so the number of a row is its place; only level 1 goes unpriced.
std::string wholeTableProblem(const std::vector<CampaignLevel>& levels) {
  // The count comes first, so a short or long table is reported as such and not as a wrongly
  // numbered row.
  if (levels.size() != kLevelCount) {
    return "the campaign has " + std::to_string(kLevelCount) + " levels, found " +
           std::to_string(levels.size());
  }
  // Stops at the first bad row: numbers 1, 3, 2 end at i = 1 with "row 2 is level 3".
  for (size_t i = 0; i < levels.size(); ++i) {
    const CampaignLevel& level = levels[i];
    const int expected = static_cast<int>(i) + 1;
    if (level.number != expected) {
      return "row " + std::to_string(expected) + " is level " + std::to_string(level.number);
    }
    if (expected == 1 && level.price != 0) return "level 1 is always owned and has no price";
    if (expected > 1 && level.price < 1) {
      return "level " + std::to_string(expected) + " has no price";
    }
  }
  return "";
}

menus::TableReader<CampaignLevel> reader() {
  menus::TableReader<CampaignLevel> r;
  // Numbers and flags must be distinct, while scenes may repeat, since levels share them. Distinct
  // flags let startLevel set exactly one flag of a group to 1. A written price is held to at least
  // 1, and wholeTableProblem decides which row goes without.
  r.column<int32_t>("number", &CampaignLevel::number, numberProblem, menus::Distinct::Yes)
      .column<std::string>("line", &CampaignLevel::line, notEmpty)
      .column<std::string>("hint", &CampaignLevel::hint, notEmpty)
      .column<int32_t>("kills", &CampaignLevel::kills, atLeastOne)
      .column<int32_t>("reward", &CampaignLevel::reward, atLeastOne)
      .optionalColumn<int32_t>("price", &CampaignLevel::price, atLeastOne)
      .column<std::string>("scene", &CampaignLevel::scene, sceneProblem)
      .column<std::string>("flag", &CampaignLevel::flag, notEmpty, menus::Distinct::Yes)
      .wholeTable(wholeTableProblem);
  return r;
}

}  // namespace

std::vector<CampaignLevel> readCampaignLevels(const engine::Assets& assets,
                                              const std::string& assetPath) {
  return reader().read(assets, assetPath);
}

std::vector<CampaignLevel> parseCampaignLevels(const std::string& text, const std::string& file) {
  return reader().parse(text, file);
}

std::vector<FlagGroup> flagGroups(std::span<const CampaignLevel> levels) {
  std::vector<FlagGroup> groups;
  for (const CampaignLevel& level : levels) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const FlagGroup& g) { return g.scene == level.scene; });
    // insert may move the vector's storage, so the iterator it returns replaces the old one before
    // the flag is added.
    if (group == groups.end()) group = groups.insert(groups.end(), FlagGroup{level.scene, {}});
    group->flags.push_back(level.flag);
  }
  return groups;
}

std::vector<std::string> flagGroup(std::span<const CampaignLevel> levels, std::string_view scene) {
  std::vector<std::string> flags;
  for (const CampaignLevel& level : levels) {
    if (level.scene == scene) flags.push_back(level.flag);
  }
  return flags;
}

const CampaignLevel* findLevel(std::span<const CampaignLevel> levels, int number) {
  const auto it = std::find_if(levels.begin(), levels.end(),
                               [&](const CampaignLevel& l) { return l.number == number; });
  // The pointer leads into the caller's rows and is good only while they stay in place.
  return it == levels.end() ? nullptr : &*it;
}

}  // namespace campaign
