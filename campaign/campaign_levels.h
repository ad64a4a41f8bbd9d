// The campaign's 25 levels as one table (assets/data/campaign_levels.yaml) and the flag groups
// that follow from it: every level scene the campaign plays holds several levels and learns
// which one from the flag of that scene's group that is 1.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
}

namespace campaign {

inline constexpr std::string_view kCampaignLevelsFile = "data/campaign_levels.yaml";
inline constexpr int kLevelCount = 25;

struct CampaignLevel {
  int32_t number = 0;  // 1..25, also the level's button and style on the map
  std::string line;    // the mission line of the map's description
  std::string hint;    // the mission line handed to the level (GUI_Controller.hint)
  int32_t kills = 0;   // DragonCounter.totalanimals
  int32_t reward = 0;  // GUI_Controller.Reward, announced by the description
  int32_t price = 0;   // cash to buy it; 0 for level 1, which is always owned
  std::string scene;   // the level scene loaded
  std::string flag;    // the key of the scene's flag group set to 1
};

// One shared level scene and every flag its campaign levels set, in table order.
struct FlagGroup {
  std::string scene;
  std::vector<std::string> flags;
};

// Reads the table: levels 1 to 25 in order, each with a mission line, a hint, a kill target and
// reward of at least 1, a price for every level but the first, a scene name and a flag of its
// own. Throws engine::FileError "file:line:col: ...".
std::vector<CampaignLevel> readCampaignLevels(
    const engine::Assets& assets, const std::string& assetPath = std::string(kCampaignLevelsFile));
// The same from the text of a file named `file`.
std::vector<CampaignLevel> parseCampaignLevels(const std::string& text, const std::string& file);

// The groups of the table's scenes, in the order the scenes first appear.
std::vector<FlagGroup> flagGroups(std::span<const CampaignLevel> levels);
// The group of `scene`; empty when no level plays there.
std::vector<std::string> flagGroup(std::span<const CampaignLevel> levels, std::string_view scene);

// The row of level `number`; null when the table has none.
const CampaignLevel* findLevel(std::span<const CampaignLevel> levels, int number);

}  // namespace campaign
