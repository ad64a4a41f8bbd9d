// The success and failure panels of the game's "Level2", headless at 1280 x 720 and frame by
// frame: after a won or a lost hunt they keep the earnings lines the mission controller drew in
// its one pass and the new cash, and their buttons leave for the menus (stand-ins of those
// scenes in a build list of their own) with the activity indicator each load calls for.
#include "level/gui_controller.h"
#include "level/play_state.h"
#include "platform/gui/context.h"
#include "platform/ui/canvas.h"
#include "tests/hud/hud_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hud_tests {
namespace {

enum class Ending { KillTarget, HealthOut };

struct Hunt {
  int32_t cash;  // before the level; 0 is a new player, who gets the purse of 600
  int secondsLeft;
  int32_t head, body, killed;
  Ending ending;
};

HudOptions fixtureBuild(int32_t cash) {
  return {HUD_FIXTURE_ASSETS, cash, {}};
}

// Plays the hunt to its outcome and one frame past it.
void play(HudWorld& w, const Hunt& hunt) {
  auto& controller = *w.object("/Player").getComponent<level::GUI_Controller>();
  for (int i = 0; i < 3600 && controller.timeCount != hunt.secondsLeft; ++i) w.world->step();
  ASSERT_EQ(controller.timeCount, hunt.secondsLeft);
  level::PlayState& state = level::playState(*w.world);
  state.headshoots = hunt.head;
  state.bodyshoots = hunt.body;
  state.killedanimals = hunt.killed;
  if (hunt.ending == Ending::HealthOut) state.playerhealth = 0.0f;
  for (int i = 0; i < 600 && !controller.start; ++i) w.world->step();
  ASSERT_TRUE(controller.start) << "no outcome";
}

std::string textOf(const HudWorld& w, const std::string& path) {
  const auto* t = w.object(path).getComponent<ui::Text>();
  if (!t) throw std::runtime_error(path + " has no Text");
  return t->text;
}

std::vector<std::string> texts(const HudWorld& w, const std::string& panel,
                               const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(textOf(w, panel + "/" + n));
  return out;
}

const std::vector<std::string> kSuccessLines{"HeadShot", "OtherShot", "TimeBonus",
                                             "Total",    "Earned",    "Cash"};
const std::vector<std::string> kFailureLines{"Kills", "Reward", "Total", "Earned", "Cash"};

struct PanelCase {
  const char* name;
  Hunt hunt;
  std::vector<std::string> lines;  // the panel's texts, the cash last
  int32_t stored;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

class OutcomePanel : public testing::TestWithParam<PanelCase> {};

TEST_P(OutcomePanel, KeepsTheEarningsAndTheNewCashAfterTheOnePass) {
  const PanelCase& c = GetParam();
  const bool won = c.hunt.ending == Ending::KillTarget;
  const std::string shown = won ? "/Canvas/MissionCom" : "/Canvas/MissionFail";
  const std::string hidden = won ? "/Canvas/MissionFail" : "/Canvas/MissionCom";
  const std::vector<std::string>& names = won ? kSuccessLines : kFailureLines;
  HudWorld w("Level2", {1280, 720}, fixtureBuild(c.hunt.cash));
  ASSERT_EQ(texts(w, shown, names), std::vector<std::string>(names.size()));
  play(w, c.hunt);
  EXPECT_TRUE(w.object(shown).activeInHierarchy());
  EXPECT_FALSE(w.object(hidden).activeInHierarchy());
  EXPECT_EQ(texts(w, shown, names), c.lines);
  EXPECT_EQ(w.store.getInt("Earnings"), c.stored);
  // The panel's lines are the controller's, word for word.
  std::vector<std::string> labels;
  for (const gui::DrawCall& call : w.world->gui().lastPass()) {
    if (call.kind == gui::DrawCall::Kind::Label) labels.push_back(call.text);
  }
  ASSERT_GE(labels.size(), c.lines.size() - 1);
  EXPECT_EQ(
      std::vector<std::string>(labels.end() - static_cast<long>(c.lines.size() - 1), labels.end()),
      std::vector<std::string>(c.lines.begin(), c.lines.end() - 1));
  // From the next pass on the panel is all the player sees, and it keeps the lines.
  for (int i = 0; i < 180; ++i) w.world->step();
  EXPECT_TRUE(w.world->gui().lastPass().empty());
  EXPECT_EQ(texts(w, shown, names), c.lines);
  EXPECT_EQ(w.store.getInt("Earnings"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    WonAndLost, OutcomePanel,
    testing::Values(
        PanelCase{"ANewPlayerWinsWithAHeadAndABodyShot",
                  {0, 57, 1, 1, 0, Ending::KillTarget},
                  {"Head Shot: 50", "Other Shot: 25", "Bonos Shot: 570", "Total: 645",
                   "Earned: 1245", "Cash: 1245"},
                  1245},
        PanelCase{"TwoOtherKillsWithForty",
                  {2000, 40, 0, 0, 2, Ending::KillTarget},
                  {"Head Shot: 0", "Other Shot: 50", "Bonos Shot: 400", "Total: 450",
                   "Earned: 2450", "Cash: 2450"},
                  2450},
        PanelCase{"HealthOutWithOneKillAndFortyEight",
                  {1000, 48, 0, 0, 1, Ending::HealthOut},
                  {"Kills: 1", "Reward: 480", "Total: 530", "Earned: 1530", "Cash: 1530"},
                  1530},
        PanelCase{"HealthOutStagKillsEarnNothing",
                  {0, 59, 1, 0, 0, Ending::HealthOut},
                  {"Kills: 0", "Reward: 590", "Total: 590", "Earned: 1190", "Cash: 1190"},
                  1190}),
    [](const testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

// ---------------------------------------------------------------- leaving through the panels

struct ExitCase {
  const char* name;
  Ending ending;
  const char* button;
  const char* scene;
  bool indicator;  // the small activity indicator started with the load
};

void PrintTo(const ExitCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelExit : public testing::TestWithParam<ExitCase> {};

TEST_P(PanelExit, LoadsItsSceneWithTheIndicatorItCallsFor) {
  const ExitCase& c = GetParam();
  HudWorld w("Level2", {1280, 720}, fixtureBuild(0));
  w.store.setInt("RabbitLevel3", 1);
  play(w, {0, 55, 0, 0, c.ending == Ending::KillTarget ? 2 : 0, c.ending});
  ASSERT_FALSE(w.world->app().indicator().started);
  w.press(c.button);
  w.world->step();
  EXPECT_EQ(w.world->sceneName(), c.scene);
  EXPECT_EQ(w.world->lastLoadError(), "");
  EXPECT_EQ(w.world->timeScale(), 1.0f);
  EXPECT_EQ(w.world->app().indicator().started, c.indicator);
  if (c.indicator) {
    EXPECT_EQ(w.world->app().indicator().style, engine::IndicatorStyle::Small);
  }
  // A restart plays the same mission again: nothing the level was handed has changed.
  EXPECT_EQ(level::playState(*w.world).time_Limit, 60);
  EXPECT_EQ(level::playState(*w.world).totalanimals, 2);
  EXPECT_EQ(w.store.getInt("RabbitLevel3"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    SuccessAndFailure, PanelExit,
    testing::Values(
        ExitCase{"WonNextLevel", Ending::KillTarget, "/Canvas/MissionCom/NextLevel",
                 "LevelSelection", true},
        ExitCase{"WonRestart", Ending::KillTarget, "/Canvas/MissionCom/Restart", "Level2", true},
        ExitCase{"WonMainMenu", Ending::KillTarget, "/Canvas/MissionCom/MainMenu", "Newmenu_OLD",
                 false},
        ExitCase{"LostRestart", Ending::HealthOut, "/Canvas/MissionFail/Restart", "Level2", true},
        ExitCase{"LostMainMenu", Ending::HealthOut, "/Canvas/MissionFail/MainMenu", "Newmenu_OLD",
                 false}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hud_tests
