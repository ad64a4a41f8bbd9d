// The campaign table as the game ships it, row by row, the flag groups that follow from it, and
// a broken table named at the place of its fault.
#include "campaign/campaign_levels.h"

#include "platform/engine/assets.h"
#include "platform/engine/load_error.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace campaign_tests {
namespace {

// The HUNT_ASSET_DIR environment variable picks the asset folder. Without it "assets" is relative
// to the working directory, so the tests must then run from the folder that holds it.
std::string gameAssets() {
  const char* dir = std::getenv("HUNT_ASSET_DIR");
  return dir ? dir : "assets";
}

std::vector<campaign::CampaignLevel> shippedLevels() {
  return campaign::readCampaignLevels(engine::Assets(gameAssets()));
}

// One expected level. The position in kExpected gives the level number, index 0 being level 1, so
// the rows must stay in campaign order.
struct Row {
  const char* line;
  // Null means the hint must equal line; the table test swaps line in before it compares.
  const char* hint;
  int kills;
  int reward;
  int price;
  const char* scene;
  const char* flag;
};

// The campaign as players know it, texts exactly as the map has always shown them.
constexpr std::array<Row, 25> kExpected{{
    {"Hunt One Bear by Sniper Gun.", "Hunt One Bear by sniper gun.", 1, 300, 0, "Level1",
     "BearLevel1"},
    {"Hunt One Rabbit by Sniper Gun.", "Hunt One Rabbit by sniper gun.", 1, 400, 1000, "Level8",
     "RabbitLevel1"},
    {"Hunt One Flyying Duck by Sniper Gun.", "Hunt One Flying Duck by sniper gun.", 1, 600, 1200,
     "Level3", "DuckLevel1"},
    {"Hunt One Golden Eagle by Sniper Gun.", "Hunt One Eagle by sniper gun.", 1, 800, 1400,
     "Level6", "Eaglelevel2"},
    {"Hunt Two Bear by Sniper Gun.", "Hunt Two Bear by sniper gun.", 2, 900, 1600, "Level6",
     "Bearlevel2"},
    {"Hunt One Wolf by Sniper Gun.", "Hunt One Wolf by sniper gun.", 1, 1000, 1900, "Level6",
     "Wolflevel1"},
    {"Hunt Two Wolf's by Sniper Gun.", "Hunt Two Wolf's by sniper gun.", 2, 1200, 2200, "Level1",
     "WolflevelNight"},
    {"Hunt One Stag by Sniper Gun.", "Hunt One Stag by sniper gun.", 1, 1100, 2200, "Level8",
     "Staglevel1"},
    {"Hunt Two Stag by Sniper Gun.", "Hunt Two Stag's by sniper gun.", 2, 1300, 2500, "Level8",
     "Staglevel2"},
    {"Hunt Two Stag by Sniper Gun.", "Hunt Two Stag's by sniper gun.", 2, 1400, 2800, "Level8",
     "Staglevel3"},
    {"Hunt One Lion by Sniper Gun.", nullptr, 1, 1500, 3200, "Level8", "Lionlevel1"},
    {"Hunt Two Lion by Sniper Gun.", nullptr, 2, 2000, 4000, "Level8", "Lionlevel2"},
    {"Hunt Two Wolf's by Sniper Gun.", nullptr, 2, 2200, 4500, "Level6", "Wolflevel2"},
    {"Hunt Four Eagle's by Sniper Gun.", nullptr, 4, 2500, 5500, "Level6", "Eaglelevel4"},
    {"Hunt Three Stag's by Sniper Gun.", nullptr, 3, 2800, 6500, "Level3", "Staglevel1Night"},
    {"Hunt One Bear by Sniper Gun.", nullptr, 1, 2500, 6500, "Level1", "Bear_NightLevel1"},
    {"Hunt One Lion by Sniper Gun.", nullptr, 1, 2800, 7500, "Level1", "Lion_NightLevel1"},
    {"Hunt Four Duck's by Sniper Gun.", nullptr, 4, 3200, 6500, "Level3", "Ducklevel1Night"},
    {"Hunt Four Stag's by Sniper Gun.", nullptr, 4, 4000, 7500, "Level8", "Staglevel4"},
    {"Hunt Two Stag by Sniper Gun.", nullptr, 2, 1500, 8000, "Level9", "Stag_Snow_Level1"},
    {"Hunt Two Bear's by Sniper Gun.", nullptr, 2, 2000, 8500, "Level9", "Bear_Snow_Level1"},
    {"Hunt Two Lion's by Sniper Gun.", nullptr, 2, 2500, 9500, "Level9", "Lion_Snow_Level1"},
    {"Hunt Four Stag's by Sniper Gun.", nullptr, 4, 4000, 11000, "Level9", "Stag_Snow_Level2"},
    {"Hunt Four Bear's by Sniper Gun.", nullptr, 4, 5000, 13000, "Level9", "Bear_Snow_Level2"},
    {"Hunt Four Lion's by Sniper Gun.", nullptr, 4, 6000, 15000, "Level9", "Lion_Snow_Level2"},
}};

TEST(CampaignLevels, TheShippedTableHoldsEveryLevelAsPlayersKnowIt) {
  const auto levels = shippedLevels();
  // Asserted rather than expected, because the loop indexes kExpected by the position in levels:
  // with 26 levels read, index 25 would run past the array's 25 rows.
  ASSERT_EQ(levels.size(), kExpected.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    const Row& want = kExpected[i];
    const campaign::CampaignLevel& got = levels[i];
    SCOPED_TRACE("level " + std::to_string(i + 1));
    // The numbers must run from 1 without a gap in table order, so index 9 has to hold level 10.
    EXPECT_EQ(got.number, static_cast<int>(i) + 1);
    EXPECT_EQ(got.line, want.line);
    // From level 11 on the level gets the description's own line.
    EXPECT_EQ(got.hint, want.hint ? want.hint : want.line);
    EXPECT_EQ(got.kills, want.kills);
    EXPECT_EQ(got.reward, want.reward);
    EXPECT_EQ(got.price, want.price);
    EXPECT_EQ(got.scene, want.scene);
    EXPECT_EQ(got.flag, want.flag);
  }
}

// The five lists hold 4 + 3 + 5 + 7 + 6 = 25 flags, one for each level. A new level therefore
// needs its flag in kExpected and in the list of its scene here.
TEST(CampaignLevels, EachSharedSceneGroupsExactlyTheFlagsItsLevelsSet) {
  struct Group {
    const char* scene;
    std::vector<std::string> flags;
  };
  const std::vector<Group> expected{
      {"Level1", {"WolflevelNight", "BearLevel1", "Bear_NightLevel1", "Lion_NightLevel1"}},
      {"Level3", {"DuckLevel1", "Staglevel1Night", "Ducklevel1Night"}},
      {"Level6", {"Wolflevel1", "Wolflevel2", "Bearlevel2", "Eaglelevel2", "Eaglelevel4"}},
      {"Level8",
       {"Staglevel1", "Staglevel2", "Staglevel3", "Staglevel4", "Lionlevel1", "Lionlevel2",
        "RabbitLevel1"}},
      {"Level9",
       {"Stag_Snow_Level1", "Stag_Snow_Level2", "Bear_Snow_Level1", "Bear_Snow_Level2",
        "Lion_Snow_Level1", "Lion_Snow_Level2"}},
  };
  const auto levels = shippedLevels();
  const auto groups = campaign::flagGroups(levels);
  // The count catches a group for a scene that is not listed above, which the loop would never ask
  // for.
  ASSERT_EQ(groups.size(), expected.size());
  for (const Group& want : expected) {
    SCOPED_TRACE(want.scene);
    auto got = campaign::flagGroup(levels, want.scene);
    auto flags = want.flags;
    // Sorting both sides leaves the order out of the comparison, while vector equality still
    // notices a flag that is missing, extra or listed twice.
    std::sort(got.begin(), got.end());
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(got, flags);
  }
  // No level plays in "Level2", and asking for its group must give an empty list, not an error.
  EXPECT_TRUE(campaign::flagGroup(levels, "Level2").empty());
}

// Binary mode keeps the line ends as they are in the file. If the file cannot be opened the text
// comes back empty, and the test of broken rows then stops at its first search.
std::string shippedText() {
  std::ifstream in(gameAssets() + "/data/campaign_levels.yaml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line and column (from 1) where `needle` first starts in `text` from `from` on.
std::string placeOf(const std::string& text, const std::string& needle, size_t from) {
  // The needle must occur at or after `from`, since the counts below use its position unchecked.
  const size_t at = text.find(needle, from);
  const size_t lineStart = text.rfind('\n', at);
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  // Columns count from 1 in both cases. With a newline at index 10 and the match at index 13 the
  // column is 13 - 10 = 3; on the first line there is no newline to subtract, so index 0 becomes
  // column 1.
  const size_t column = lineStart == std::string::npos ? at + 1 : at - lineStart;
  return std::to_string(line) + ":" + std::to_string(column);
}

// Breaks a fresh copy of the shipped text in one place per case and works out the expected
// position from the broken text itself. Rows can move within the file without a change here, as
// long as each `from` piece is still found.
TEST(CampaignLevels, ABrokenRowIsNamedByFileLineAndColumn) {
  struct Case {
    const char* what;
    std::string from;     // a piece of the shipped table
    std::string to;       // what it is broken into
    // In the "no kills" case the search starts at "kills: 0, reward: 900" and matches seven
    // characters in, so the error must point at the value and not at the column name. In the "a
    // flag twice" case, starting at the break passes over level 9's own Staglevel2 and finds the
    // copy in level 10.
    std::string placeAt;  // where the error points: this text at or after the break
    std::string message;
    // Makes the search for placeAt start at the top of the text. With level 25 commented out, the
    // error belongs to no remaining row and must point at the dash before level 1.
    bool wholeTable = false;  // the error points at the table's start instead
  };
  const std::vector<Case> cases{
      {"no kills", "kills: 2, reward: 900", "kills: 0, reward: 900", "0, reward: 900",
       "must be at least 1, found 0"},
      {"an unknown column", "reward: 1000, price: 1900", "reward: 1000, prize: 1900", "prize",
       "no column \"prize\""},
      {"a flag twice", "flag: Staglevel3", "flag: Staglevel2", "Staglevel2",
       "has a row already at line"},
      {"a scene name with a blank", "scene: Level9, flag: Lion_Snow_Level2",
       "scene: \"Level 9\", flag: Lion_Snow_Level2", "\"Level 9\"", "is not a scene name"},
      {"a row without its hint",
       "{number: 4, line: \"Hunt One Golden Eagle by Sniper Gun.\", hint: \"Hunt One Eagle by "
       "sniper gun.\",",
       "{number: 4, line: \"Hunt One Golden Eagle by Sniper Gun.\",", "{number: 4",
       "the row has no hint"},
      {"a level left out", "- {number: 25,", "# {number: 25,", "- {number: 1,",
       "the campaign has 25 levels, found 24", true},
      {"a price on level 1", "reward: 300, scene", "reward: 300, price: 10, scene", "- {number: 1,",
       "level 1 is always owned", true},
  };
  const std::string shipped = shippedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = shipped;
    const size_t at = text.find(c.from);
    // A change of wording in the shipped table ends the test here; replace would throw on a
    // position of npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    try {
      campaign::parseCampaignLevels(text, "campaign_levels.yaml");
      ADD_FAILURE() << "read without an error";
    } catch (const engine::FileError& e) {
      const std::string message = e.what();
      // rfind from position 0 can match only at the very start, so a result of 0 means that the
      // message begins with the file, line and column.
      EXPECT_EQ(
          message.rfind(
              "campaign_levels.yaml:" + placeOf(text, c.placeAt, c.wholeTable ? 0 : at) + ": ", 0),
          0u)
          << message;
      // The cases give just a piece of the message: "has a row already at line" stops before the
      // line number, which depends on the table's layout.
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace campaign_tests
