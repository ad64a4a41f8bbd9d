// The mission controller on the fixture level "Level2" (build position 2), driven frame by frame
// at 1/60 s on a 2048 × 1456 screen: start, countdown, display, pause, back key, outcomes,
// earnings, unlocking, ads and sounds.
#include "level/gui_controller.h"

#include "level/coins.h"
#include "level/dragon_counter.h"
#include "level/player_health.h"
#include "platform/ui/canvas.h"
#include "tests/level/level_fixtures.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using level::DragonCounter;
using level::GUI_Controller;
using level::PlayerHealth;
using leveltest::GunHolderStandIn;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Plays whole missions through the mission controller and compares everything a player or the save
// would notice. A test puts the limit, target and cash in place, loads the level, starts the
// mission and then steers it by changing the shared play state, pressing buttons or releasing the
// back key. The kill counter, health and cash components react to that state as frames run, and
// the controller turns the result into panels, pay, unlocks, ads and sounds. Its start flag is
// true while play is not running, so it marks the wait before play, a pause and a handled outcome
// alike.
class Mission : public ::testing::Test {
 protected:
  // A mission handed over by a selection screen, with 1000 in the purse.
  void begin(int32_t timeLimit, int32_t target, int32_t fx = 1) {
    // These values go in before the load, so the level's components find them when they are
    // created.
    level::playState(*w.world).time_Limit = timeLimit;
    level::playState(*w.world).totalanimals = target;
    w.store.setInt("FX", fx);
    w.store.setInt("Earnings", 1000);
    w.load();
  }
  // Runs frames until the controller handles an outcome; the last pass is that one.
  void runUntilOutcome() {
    // The loop waits for start to turn true, so play must already be running; before that it would
    // end at once. The cap of 3600 frames is 60 s of game time.
    for (int i = 0; i < 3600 && !w.controller().start; ++i) w.frames(1);
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_TRUE(w.controller().start) << "no outcome";
  }
  // The outcome lines: the labels after the display's five.
  std::vector<std::string> outcomeLines() const {
    // The display's five labels are the time, the health, the kills, the slash and the target.
    // With no more than these, the result is empty.
    std::vector<std::string> labels = w.labelTexts();
    return labels.size() > 5 ? std::vector<std::string>(labels.begin() + 5, labels.end())
                             : std::vector<std::string>{};
  }
  int logCount(const std::string& line) const {
    // Only whole lines that match exactly are counted, so a longer message containing the text
    // does not add to the number.
    const auto& lines = w.world->log().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The texts of the outcome panel at `panel`, the earnings lines then the cash.
  std::vector<std::string> boardTexts(const std::string& panel) const {
    std::vector<std::string> out;
    const engine::Transform& t = w.object(panel).transform();
    // The texts come out in child order, which the expected lists depend on; children without a
    // text component, such as buttons, are skipped.
    for (size_t i = 0; i < t.childCount(); ++i) {
      if (const auto* text = t.child(i)->gameObject().getComponent<ui::Text>()) {
        out.push_back(text->text);
      }
    }
    return out;
  }
  int diszooms() const { return w.object("/Player").getComponent<GunHolderStandIn>()->diszoomed; }

  leveltest::LevelWorld w;
};

// ---------------------------------------------------------------- start and countdown

TEST_F(Mission, CreationResetsThePlayStateAndWaitsForTheStart) {
  // This and the next lines leave the state of an earlier mission behind, including a stopped
  // clock, so that each reset below has something to undo.
  level::playState(*w.world).missionsuccess = level::playState(*w.world).missionfailed = true;
  level::playState(*w.world).timerstop = true;
  level::playState(*w.world).gameover = false;
  w.world->setTimeScale(0.0f);
  begin(30, 2);
  EXPECT_FALSE(level::playState(*w.world).missionsuccess);
  EXPECT_FALSE(level::playState(*w.world).missionfailed);
  EXPECT_FALSE(level::playState(*w.world).timerstop);
  EXPECT_TRUE(level::playState(*w.world).gameover);
  EXPECT_TRUE(level::playState(*w.world).adstatus);
  EXPECT_EQ(w.world->timeScale(), 1.0f);
  for (const char* panel :
       {"/Canvas/MissionCom", "/Canvas/MissionFail", "/Canvas/AllMenu", "/Canvas/PauseMenu"}) {
    EXPECT_FALSE(w.shown(panel)) << panel;
  }
  // The count stands at 0 for five seconds without a loss, because an expired countdown matters
  // only once play has begun.
  w.seconds(5.0f);
  EXPECT_TRUE(w.controller().start);
  EXPECT_EQ(w.controller().timeCount, 0);
  EXPECT_FALSE(level::playState(*w.world).missionfailed);
  EXPECT_THAT(w.guiLines(), IsEmpty());
}

TEST_F(Mission, StartRunsTheCountdownFromTheFullLimitHalfASecondLater) {
  begin(30, 2);
  // Time spent before the button is pressed does not come off the limit: the count still begins at
  // 30.
  w.seconds(3.3f);
  w.press("/Canvas/Hud/Start");
  // Play begins 0.5 s after the press. At 0.45 s it is still waiting, and the next 0.1 s crosses
  // the mark.
  w.seconds(0.45f);
  EXPECT_TRUE(w.controller().start);
  EXPECT_TRUE(level::playState(*w.world).gameover);
  w.seconds(0.1f);
  EXPECT_FALSE(w.controller().start);
  EXPECT_FALSE(level::playState(*w.world).gameover);
  EXPECT_EQ(w.controller().timeCount, 30);
  // This reaches 1.55 s after the press, just past the first tick at 1.5 s, so exactly one second
  // is gone.
  w.seconds(1.0f);
  EXPECT_EQ(w.controller().timeCount, 29);
  EXPECT_EQ(diszooms(), 0);
}

TEST_F(Mission, TheCountdownRunningOutLosesTheMission) {
  begin(3, 2);
  w.startMission();
  w.runUntilTimeLeft(1);
  EXPECT_FALSE(level::playState(*w.world).missionfailed);
  w.runUntilTimeLeft(0);
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  EXPECT_TRUE(w.shown("/Canvas/AllMenu"));
  EXPECT_FALSE(w.shown("/Canvas/MissionCom"));
  EXPECT_TRUE(level::playState(*w.world).gameover);
  EXPECT_EQ(diszooms(), 1);
  // Two further seconds must neither take the count below 0 nor handle the loss a second time,
  // which the single log line shows.
  w.seconds(2.0f);
  EXPECT_EQ(w.controller().timeCount, 0);
  EXPECT_EQ(logCount("gamefail admob"), 1);
}

// ---------------------------------------------------------------- the display

TEST_F(Mission, DisplayDrawsTimeHealthAndKillsInDesignUnitsScaledToTheScreen) {
  begin(30, 5);
  w.startMission();
  // The display adds all three tallies, 2 + 1 + 1 = 4. The target of 5 keeps the mission from
  // ending while the frame is drawn.
  level::playState(*w.world).killedanimals = 2;
  level::playState(*w.world).headshoots = 1;
  level::playState(*w.world).bodyshoots = 1;
  level::playState(*w.world).playerhealth = 37.5f;
  w.frames(1);
  // Each line gives the design rectangle and then the screen one. The factor is 2 both ways, so
  // the 2048 × 1456 screen stands for a design of 1024 × 728, and x = 682 lands on 1364.
  EXPECT_THAT(
      w.guiLines(),
      ElementsAre(
          "texture (10, 100, 236, 170) textures/counter.png screen=(20, 200, 472, 340)",
          "texture (682, 100, 236, 96) textures/health.png screen=(1364, 200, 472, 192)",
          "label (130, 115, 60, 60) \"30\" style=Timerstyle screen=(260, 230, 120, 120)",
          "label (90, 195, 60, 60) \"37.5 / 100\" style=Timerstyle screen=(180, 390, 120, 120)",
          "label (792, 120, 50, 60) \"4\" style=countstyle screen=(1584, 240, 100, 120)",
          "label (822, 120, 20, 60) \"/\" style=countstyle screen=(1644, 240, 40, 120)",
          "label (852, 120, 50, 60) \"5\" style=countstyle screen=(1704, 240, 100, 120)"));
  EXPECT_EQ(w.controller().scale, engine::Vec3(2.0f, 2.0f, 1.0f));
  // The components drawing after the controller find the matrix as it was.
  EXPECT_EQ(w.object("/AfterPlayer").getComponent<leveltest::GuiMatrixProbe>()->seen,
            glm::mat4(1.0f));
}

TEST_F(Mission, HealthShowsInGeneralFormat) {
  // Whole numbers lose their decimals and fractions keep up to seven significant digits, so
  // 0.8000001 is not rounded to 0.8.
  const std::pair<float, const char*> cases[] = {
      {100.0f, "100 / 100"}, {99.2f, "99.2 / 100"}, {0.8000001f, "0.8000001 / 100"}};
  begin(30, 5);
  w.startMission();
  for (const auto& [health, text] : cases) {
    level::playState(*w.world).playerhealth = health;
    w.frames(1);
    // Stops the test before the index below could run past the end if the display were not drawn.
    ASSERT_GE(w.labelTexts().size(), 2u);
    EXPECT_EQ(w.labelTexts()[1], text);
  }
}

// ---------------------------------------------------------------- outcomes and earnings

enum class Ending { KillTarget, Countdown, Health };

// One mission from start to pay. The cash is the final amount, including the 1000 that begin()
// puts in the purse.
struct OutcomeCase {
  const char* name;
  int32_t timeLimit, target;
  int32_t head, body, killed;
  Ending ending;
  int secondsLeftAtEnd;
  std::vector<std::string> lines;
  int32_t cash;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in a
// failure message, not the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
  *os << c.name;
}

class Outcomes : public Mission, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, PayTheEarningsIntoTheCashAndShowTheirLines) {
  const OutcomeCase& c = GetParam();
  begin(c.timeLimit, c.target);
  w.startMission();
  // In the losing cases the kills stay under the target, so they can be set early without stopping
  // the countdown. Winning tallies have to wait for the wanted second, since meeting the target
  // freezes the clock.
  if (c.ending != Ending::KillTarget) level::playState(*w.world).killedanimals = c.killed;
  w.runUntilTimeLeft(c.secondsLeftAtEnd);
  if (c.ending == Ending::KillTarget) {
    level::playState(*w.world).headshoots = c.head;
    level::playState(*w.world).bodyshoots = c.body;
    level::playState(*w.world).killedanimals = c.killed;
  }
  if (c.ending == Ending::Health) level::playState(*w.world).playerhealth = 0.0f;
  // A win takes two more seconds to arrive and a loss is handled sooner; the helper covers both.
  runUntilOutcome();
  const bool won = c.ending == Ending::KillTarget;
  // For a win this also proves the freeze: the two seconds of waiting must not be taken from the 7
  // that are paid for.
  EXPECT_EQ(w.controller().timeCount, c.secondsLeftAtEnd);
  // Has to be read right after the outcome's own pass, the only one that draws these lines.
  EXPECT_EQ(outcomeLines(), c.lines);
  EXPECT_EQ(w.store.getInt("Earnings"), c.cash);
  // The shown panel keeps the same lines and the cash; the other one stays blank.
  std::vector<std::string> board = c.lines;
  board.push_back("Cash: " + std::to_string(c.cash));
  EXPECT_EQ(boardTexts(won ? "/Canvas/MissionCom" : "/Canvas/MissionFail"), board);
  const std::vector<std::string> blank =
      boardTexts(won ? "/Canvas/MissionFail" : "/Canvas/MissionCom");
  EXPECT_TRUE(
      std::all_of(blank.begin(), blank.end(), [](const std::string& t) { return t.empty(); }));
  EXPECT_EQ(w.shown("/Canvas/MissionCom"), won);
  EXPECT_EQ(w.shown("/Canvas/MissionFail"), !won);
  EXPECT_EQ(logCount(won ? "gamewin admob" : "gamefail admob"), 1);
  EXPECT_THAT(w.playedClips(), Contains(won ? "sounds/complete.wav" : "sounds/failed.wav"));
  // Without a loaded interstitial a loss turns to the video service; a win asks for the
  // interstitial all the same.
  EXPECT_EQ(w.ads.interstitials, won ? 1 : 0);
  EXPECT_EQ(w.ads.videos, won ? 0 : 1);
  // From the next pass on only the panels show the outcome.
  w.frames(1);
  EXPECT_THAT(w.guiLines(), IsEmpty());
  // Three more seconds show that the outcome is handled once: the cash, the panel and the log stay
  // as they were.
  w.seconds(3.0f);
  EXPECT_EQ(w.store.getInt("Earnings"), c.cash);
  EXPECT_EQ(boardTexts(won ? "/Canvas/MissionCom" : "/Canvas/MissionFail"), board);
  EXPECT_EQ(logCount("gamewin admob") + logCount("gamefail admob"), 1);
}

// The names become part of the test names, so they hold letters only and must differ. A kill pays
// differently by outcome: four in the won case give 4 × 25 = 100, and two in the lost one give 2 ×
// 50 = 100. "Reward" on a loss is the time bonus, 12 × 10 = 120 for the wolf case.
INSTANTIATE_TEST_SUITE_P(
    Mission, Outcomes,
    ::testing::Values(OutcomeCase{"TwoStagsWithSevenSecondsLeft",
                                  30,
                                  2,
                                  1,
                                  1,
                                  0,
                                  Ending::KillTarget,
                                  7,
                                  {"Head Shot: 50", "Other Shot: 25", "Bonos Shot: 70",
                                   "Total: 145", "Earned: 1145"},
                                  1145},
                      OutcomeCase{"TwoKillsInOneFramePastTheTarget",
                                  30,
                                  3,
                                  0,
                                  0,
                                  4,
                                  Ending::KillTarget,
                                  20,
                                  {"Head Shot: 0", "Other Shot: 100", "Bonos Shot: 200",
                                   "Total: 300", "Earned: 1300"},
                                  1300},
                      OutcomeCase{"TimeOutWithTwoRabbits",
                                  10,
                                  3,
                                  0,
                                  0,
                                  2,
                                  Ending::Countdown,
                                  0,
                                  {"Kills: 2", "Reward: 0", "Total: 100", "Earned: 1100"},
                                  1100},
                      OutcomeCase{"HealthOutWithTwelveSecondsLeftAndOneWolf",
                                  30,
                                  3,
                                  0,
                                  0,
                                  1,
                                  Ending::Health,
                                  12,
                                  {"Kills: 1", "Reward: 120", "Total: 170", "Earned: 1170"},
                                  1170}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST_F(Mission, OutcomeLinesSitBelowHalfTheDesignHeight) {
  begin(30, 2);
  w.startMission();
  w.runUntilTimeLeft(7);
  // Two head shots alone meet the target of 2 and pay 100. With 7 × 10 for the time the total is
  // 170, and 1000 becomes 1170.
  level::playState(*w.world).headshoots = 2;
  runUntilOutcome();
  const std::vector<std::string> lines = w.guiLines();
  // Seven lines belong to the display, two textures and five labels, and five to the win. The
  // comparison below skips the first seven; its labels start at 319 and step by 55, which puts the
  // fifth at 539.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_THAT(
      std::vector<std::string>(lines.begin() + 7, lines.end()),
      ElementsAre(
          "label (600, 319, 130, 20) \"Head Shot: 100\" style=rewardstyle "
          "screen=(1200, 638, 260, 40)",
          "label (600, 374, 130, 20) \"Other Shot: 0\" style=rewardstyle "
          "screen=(1200, 748, 260, 40)",
          "label (600, 429, 130, 20) \"Bonos Shot: 70\" style=rewardstyle "
          "screen=(1200, 858, 260, 40)",
          "label (600, 484, 130, 20) \"Total: 170\" style=rewardstyle screen=(1200, 968, 260, 40)",
          "label (600, 539, 130, 20) \"Earned: 1170\" style=rewardstyle "
          "screen=(1200, 1078, 260, 40)"));
}

TEST_F(Mission, ALossWithALoadedInterstitialShowsItInsteadOfTheVideo) {
  // With an interstitial ready, the loss shows that one and leaves the video service alone. The
  // table of outcomes above covers the case with none loaded.
  w.ads.loaded = true;
  begin(2, 2);
  w.startMission();
  runUntilOutcome();
  EXPECT_EQ(w.ads.interstitials, 1);
  EXPECT_EQ(w.ads.videos, 0);
}

TEST_F(Mission, SuccessAndFailureInOnePassDoTheSuccessWorkOnly) {
  begin(30, 2);
  w.startMission();
  w.runUntilTimeLeft(25);
  // The kill counter's win and the countdown's loss meet in one frame.
  level::playState(*w.world).missionsuccess = true;
  // Both flags are set by hand between two frames, so the controller meets them in the same pass.
  level::playState(*w.world).missionfailed = true;
  w.frames(1);
  EXPECT_TRUE(w.shown("/Canvas/MissionCom"));
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  // Five win lines are followed by four loss lines. Both sets are worked out from the same 25 s,
  // so each shows 250.
  EXPECT_THAT(outcomeLines(),
              ElementsAre("Head Shot: 0", "Other Shot: 0", "Bonos Shot: 250", "Total: 250",
                          "Earned: 1250", "Kills: 0", "Reward: 250", "Total: 250", "Earned: 1250"));
  // The bonus is paid once: 1250, not the 1500 that two payments would give.
  EXPECT_EQ(w.store.getInt("Earnings"), 1250);
  EXPECT_THAT(boardTexts("/Canvas/MissionCom"),
              ElementsAre("Head Shot: 0", "Other Shot: 0", "Bonos Shot: 250", "Total: 250",
                          "Earned: 1250", "Cash: 1250"));
  EXPECT_THAT(boardTexts("/Canvas/MissionFail"),
              ElementsAre("Kills: 0", "Reward: 250", "Total: 250", "Earned: 1250", "Cash: 1250"));
  EXPECT_EQ(logCount("gamewin admob"), 1);
  EXPECT_EQ(logCount("gamefail admob"), 0);
  EXPECT_THAT(w.playedClips(), Contains("sounds/complete.wav"));
  EXPECT_THAT(w.playedClips(), Not(Contains("sounds/failed.wav")));
  EXPECT_EQ(w.ads.interstitials, 1);
  EXPECT_EQ(w.ads.videos, 0);
}

TEST_F(Mission, ADeadPlayerCannotWinLater) {
  begin(30, 1);
  w.startMission();
  w.runUntilTimeLeft(20);
  // No animal has been killed, so the loss pays only the 20 s left, 200 on top of 1000.
  level::playState(*w.world).playerhealth = -0.8f;
  runUntilOutcome();
  level::playState(*w.world).killedanimals = 1;
  // The late kill meets the target of 1, and three seconds are longer than the counter's wait. The
  // win still must not show, and the cash must stay at 1200.
  w.seconds(3.0f);
  EXPECT_FALSE(w.shown("/Canvas/MissionCom"));
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  EXPECT_EQ(logCount("gamewin admob"), 0);
  EXPECT_EQ(w.store.getInt("Earnings"), 1200);
}

TEST_F(Mission, KillTargetZeroLevelLosesWhenStartedAtOnce) {
  begin(0, 0);
  // The target of 0 is met at once, but its win needs two seconds. The countdown of 0 expires as
  // soon as play begins, so the loss comes first.
  w.startMission();
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  EXPECT_FALSE(w.shown("/Canvas/MissionCom"));
  EXPECT_EQ(logCount("gamefail admob"), 1);
  // Long enough for the counter's wait to end, which shows that the handled loss is not followed
  // by a win.
  w.seconds(3.0f);
  EXPECT_EQ(logCount("gamewin admob"), 0);
}

TEST_F(Mission, KillTargetZeroLevelWinsWhenStartedAfterTheWin) {
  begin(0, 0);
  // Here the wait of two seconds ends before the button is pressed. The win stays on record,
  // unhandled, until play begins.
  w.seconds(2.5f);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
  // Handled in the very pass in which play begins.
  w.press("/Canvas/Hud/Start");
  w.seconds(0.5f);
  EXPECT_TRUE(w.controller().start);
  EXPECT_TRUE(w.shown("/Canvas/MissionCom"));
  EXPECT_EQ(logCount("gamewin admob"), 1);
  EXPECT_EQ(logCount("gamefail admob"), 0);
  // No kills and no seconds left pay nothing, so the cash is still the 1000 from begin().
  EXPECT_EQ(w.store.getInt("Earnings"), 1000);
}

// ---------------------------------------------------------------- unlocking and the cash

TEST_F(Mission, AWinInLevel2RaisesTheRabbitProgressButNeverLowersIt) {
  const std::pair<int, int> cases[] = {{3, 6}, {8, 8}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    // Each case needs its own store and world, so the set-up is written out here; begin() works on
    // the fixture's world only.
    leveltest::LevelWorld fresh;
    fresh.store.setInt("RabbitLevel5", 1);
    fresh.store.setInt("RabbitLevelCompleted", stored);
    level::playState(*fresh.world).time_Limit = 30;
    level::playState(*fresh.world).totalanimals = 1;
    fresh.load();
    fresh.startMission();
    level::playState(*fresh.world).killedanimals = 1;
    // Covers the counter's two-second wait with a few frames to spare.
    fresh.seconds(2.1f);
    EXPECT_TRUE(fresh.shown("/Canvas/MissionCom"));
    EXPECT_EQ(fresh.store.getInt("RabbitLevelCompleted"), expected);
  }
}

TEST_F(Mission, ALossUnlocksNothing) {
  // The same flag raises the progress after a win in this level, so a missing key at the end is
  // due to the loss alone.
  w.store.setInt("RabbitLevel5", 1);
  begin(1, 2);
  w.startMission();
  runUntilOutcome();
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  EXPECT_FALSE(w.store.hasKey("RabbitLevelCompleted"));
}

TEST_F(Mission, CheckLevelStoresTheWonBuildPositionAboveTheSavedLevel) {
  begin(30, 1);
  w.startMission();
  // Called directly before any win, it must leave the save untouched.
  w.controller().CheckLevel();
  EXPECT_FALSE(w.store.hasKey("LastLevel"));
  level::playState(*w.world).killedanimals = 1;
  w.seconds(2.1f);
  // The win moves this value to 3, one above the level's build position 2. No LastLevel is saved
  // yet, so the second call writes it.
  EXPECT_EQ(w.controller().level, 3);
  w.controller().CheckLevel();
  EXPECT_EQ(w.store.getInt("LastLevel"), 3);
}

TEST_F(Mission, EarningsStoresOnlyMoreThanTheMirroredCash) {
  begin(30, 1);
  // One frame lets the cash component copy the stored 1000 into the play state, the amount that
  // earnings() compares with.
  w.frames(1);
  ASSERT_EQ(level::playState(*w.world).earning, 1000);
  w.controller().earnings(999);
  // An equal amount is not more and is not meant to count as a gain; only 1001 changes the store.
  w.controller().earnings(1000);
  EXPECT_EQ(w.store.getInt("Earnings"), 1000);
  w.controller().earnings(1001);
  EXPECT_EQ(w.store.getInt("Earnings"), 1001);
}

TEST_F(Mission, AStoreThatCannotSaveTheCashStillUnlocksAndGoesOn) {
  w.store.setInt("RabbitLevel3", 1);
  begin(30, 1);
  // Has to follow begin(), which writes the 1000 under this very key. From here on each attempt to
  // change the cash is refused.
  w.store.refused.insert("Earnings");
  w.startMission();
  level::playState(*w.world).killedanimals = 1;
  w.seconds(2.1f);
  EXPECT_TRUE(w.shown("/Canvas/MissionCom"));
  EXPECT_EQ(w.store.getInt("Earnings"), 1000);
  // The unlock does not depend on the cash write: rabbit level 3 still gives progress 4.
  EXPECT_EQ(w.store.getInt("RabbitLevelCompleted"), 4);
  // One kill at 25 and 10 per second left. The count is read from the controller because the test
  // does not fix the second at which the target is met.
  const int32_t earned = 1000 + 25 + 10 * w.controller().timeCount;
  // The panel tells what was earned and the cash the player really has.
  const std::vector<std::string> board = boardTexts("/Canvas/MissionCom");
  ASSERT_EQ(board.size(), 6u);
  EXPECT_EQ(board[4], "Earned: " + std::to_string(earned));
  EXPECT_EQ(board[5], "Cash: 1000");
  EXPECT_EQ(
      logCount("not saved: Earnings = " + std::to_string(earned) + ": progress.db: disk full"), 1);
}

// ---------------------------------------------------------------- pause and the back key

TEST_F(Mission, PauseStopsTimeAndHidesTheDisplay) {
  begin(30, 2);
  w.startMission();
  w.press("/Canvas/Hud/Pause");
  EXPECT_TRUE(w.shown("/Canvas/PauseMenu"));
  EXPECT_TRUE(w.shown("/Canvas/AllMenu"));
  EXPECT_EQ(w.world->timeScale(), 0.0f);
  EXPECT_TRUE(w.controller().start);
  EXPECT_TRUE(level::playState(*w.world).gameover);
  EXPECT_EQ(diszooms(), 1);
  EXPECT_THAT(w.playedClips(), ElementsAre("sounds/click.wav"));
  // The display is drawn frame by frame, so its absence can only be seen after another frame has
  // run.
  w.frames(1);
  EXPECT_THAT(w.guiLines(), IsEmpty());
}

TEST_F(Mission, ResumeAfterPausingAtNineSecondsShowsTheFullLimitAgain) {
  begin(20, 2);
  w.startMission();
  w.runUntilTimeLeft(9);
  // Moves a little way into the second, so the pause does not fall right on a tick.
  w.frames(10);
  w.press("/Canvas/Hud/Pause");
  // At time scale 0 the count holds at 9 however long the pause lasts.
  w.seconds(5.0f);
  EXPECT_EQ(w.controller().timeCount, 9);
  w.press("/Canvas/PauseMenu/Resume");
  EXPECT_FALSE(w.shown("/Canvas/PauseMenu"));
  EXPECT_FALSE(w.shown("/Canvas/AllMenu"));
  EXPECT_EQ(w.world->timeScale(), 1.0f);
  // Resuming waits half a second just as the start does, and the extra frame makes sure the delay
  // is over and the display drawn. Play then counts from 20 again, not from 9.
  w.seconds(0.5f);
  w.frames(1);
  EXPECT_FALSE(w.controller().start);
  EXPECT_EQ(w.controller().timeCount, 20);
  ASSERT_GE(w.labelTexts().size(), 1u);
  EXPECT_EQ(w.labelTexts()[0], "20");
}

TEST_F(Mission, APauseBetweenTheTargetAndTheWinHoldsTheWinUntilPlayRunsAgain) {
  begin(30, 1);
  w.startMission();
  w.runUntilTimeLeft(25);
  level::playState(*w.world).killedanimals = 1;
  // Uses up one of the two seconds before the win. The five paused seconds add nothing, and the
  // 1.1 s after the resume complete the wait.
  w.seconds(1.0f);
  ASSERT_TRUE(level::playState(*w.world).timerstop);
  w.press("/Canvas/Hud/Pause");
  w.seconds(5.0f);
  EXPECT_FALSE(level::playState(*w.world).missionsuccess);
  EXPECT_FALSE(w.shown("/Canvas/MissionCom"));
  w.press("/Canvas/PauseMenu/Resume");
  w.seconds(1.1f);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
  EXPECT_TRUE(w.shown("/Canvas/MissionCom"));
}

TEST_F(Mission, BackKeyWithALoadedInterstitialShowsItAndPlayGoesOn) {
  w.ads.loaded = true;
  begin(30, 2);
  w.startMission();
  // The key is held for a frame and then released, and together they show one advertisement, not
  // two. The tests that only release the key show that the release is what counts.
  w.input.keyDown("Escape");
  w.frames(1);
  w.input.keyUp("Escape");
  w.frames(1);
  EXPECT_EQ(w.ads.interstitials, 1);
  EXPECT_EQ(w.ads.videos, 0);
  EXPECT_FALSE(w.shown("/Canvas/PauseMenu"));
  EXPECT_EQ(w.world->timeScale(), 1.0f);
  EXPECT_FALSE(w.controller().start);
  EXPECT_FALSE(level::playState(*w.world).gameover);
  // Play was not interrupted, so the countdown takes its next second as usual.
  w.seconds(1.0f);
  EXPECT_EQ(w.controller().timeCount, 29);
}

TEST_F(Mission, BackKeyWithoutAnInterstitialPausesAndAsksForTheVideo) {
  begin(30, 2);
  w.startMission();
  // A release without a press before it is enough to trigger the back key.
  w.input.keyUp("Escape");
  w.frames(1);
  EXPECT_EQ(w.ads.interstitials, 0);
  EXPECT_EQ(w.ads.videos, 1);
  EXPECT_TRUE(w.shown("/Canvas/PauseMenu"));
  EXPECT_TRUE(w.shown("/Canvas/AllMenu"));
  EXPECT_EQ(w.world->timeScale(), 0.0f);
  EXPECT_TRUE(w.controller().start);
  EXPECT_TRUE(level::playState(*w.world).gameover);
  EXPECT_EQ(diszooms(), 1);
  EXPECT_THAT(w.playedClips(), ElementsAre("sounds/click.wav"));
}

TEST_F(Mission, WithoutAnAdManagerTheBackKeyPausesAndNothingIsAsked) {
  // Without a service, adService() still returns an object that can be asked and answers that
  // nothing is loaded, so the controller needs no check of its own. The fixture's counter stays at
  // 0 because it is no longer connected.
  level::setAdService(*w.world, nullptr);
  EXPECT_FALSE(level::adService(*w.world).interstitialLoaded());
  begin(30, 2);
  w.startMission();
  w.input.keyUp("Escape");
  w.frames(1);
  EXPECT_TRUE(w.shown("/Canvas/PauseMenu"));
  EXPECT_EQ(w.ads.videos, 0);
}

// ---------------------------------------------------------------- sounds

struct TickCase {
  const char* name;
  int32_t fx;
  // The state given to the tick object after the load and before the start. The next fields tell
  // whether it should be active at 5 s, at 4 s and once the loss is on screen.
  bool activeBefore;
  bool activeAtFive, activeAtFour, activeOnFailurePanel;
};

void PrintTo(const TickCase& c, std::ostream* os) {
  *os << c.name;
}

class TimerTick : public Mission, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimerTick, FollowsTheLastSecondsOnlyWithSoundOn) {
  const TickCase& c = GetParam();
  begin(10, 2, c.fx);
  // Done after begin(), since the object exists only once the level is loaded.
  w.object("/TimerTick").setActive(c.activeBefore);
  w.startMission();
  w.runUntilTimeLeft(5);
  EXPECT_EQ(w.shown("/TimerTick"), c.activeAtFive);
  w.runUntilTimeLeft(4);
  EXPECT_EQ(w.shown("/TimerTick"), c.activeAtFour);
  // The tick is not switched off by the loss: whatever it was at 4 s still holds two seconds after
  // the panel appears.
  runUntilOutcome();
  w.seconds(2.0f);
  EXPECT_TRUE(w.shown("/Canvas/MissionFail"));
  EXPECT_EQ(w.shown("/TimerTick"), c.activeOnFailurePanel);
}

// With sound on, the controller switches the object off above 4 s, even if it started active, and
// on from there. With sound off it leaves the object as it found it, so the last case stays active
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Mission, TimerTick,
    ::testing::Values(TickCase{"SoundOn", 1, false, false, true, true},
                      TickCase{"SoundOnStartingActive", 1, true, false, true, true},
                      TickCase{"SoundOffInactive", 0, false, false, false, false},
                      TickCase{"SoundOffActive", 0, true, true, true, true}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST_F(Mission, TimerTickStaysActiveWhenPausedInTheLastSeconds) {
  begin(10, 2);
  w.startMission();
  w.runUntilTimeLeft(3);
  // The pause falls at 3 s, when the tick is already on, and pausing does not switch it off.
  w.press("/Canvas/Hud/Pause");
  w.seconds(2.0f);
  EXPECT_TRUE(w.shown("/TimerTick"));
}

TEST_F(Mission, SoundsPlayOnlyWithTheEffectsSwitchOn) {
  // Only the value 1 means on. The 2 stands for any other number and has to be as silent as 0.
  for (int32_t fx : {1, 0, 2}) {
    SCOPED_TRACE(fx);
    leveltest::LevelWorld fresh;
    level::playState(*fresh.world).time_Limit = 30;
    level::playState(*fresh.world).totalanimals = 1;
    fresh.store.setInt("FX", fx);
    fresh.load();
    fresh.startMission();
    fresh.press("/Canvas/Hud/Pause");
    fresh.press("/Canvas/PauseMenu/Resume");
    // Gets past the half-second delay after resuming, so play is running again when the kill is
    // made.
    fresh.seconds(0.6f);
    level::playState(*fresh.world).killedanimals = 1;
    fresh.seconds(2.1f);
    // Makes the silent cases meaningful: the mission must really have been won, or an empty list
    // of clips would prove nothing.
    ASSERT_TRUE(fresh.shown("/Canvas/MissionCom"));
    if (fx == 1) {
      // The two clicks come from the pause and the resume, in that order, and the win adds the
      // third clip. Starting the mission adds none.
      EXPECT_THAT(fresh.playedClips(),
                  ElementsAre("sounds/click.wav", "sounds/click.wav", "sounds/complete.wav"));
    } else {
      EXPECT_THAT(fresh.playedClips(), IsEmpty());
    }
  }
}

}  // namespace
