#include "level/gui_controller.h"

#include "level/ad_hooks.h"
#include "level/coins.h"
#include "level/dragon_counter.h"
#include "level/earnings.h"
#include "level/outcome_board.h"
#include "level/player_health.h"
#include "level/setup/level_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/gui/design_scale.h"
#include "platform/store/store.h"
#include "platform/ui/gui_codecs.h"
#include "progress/progress_keys.h"

#include <algorithm>
#include <limits>

namespace level {

namespace {

constexpr float kPlayDelay = 0.5f;   // scaled seconds from a start or a resume to play
constexpr int32_t kTickSeconds = 4;  // the timer ticks from this many seconds left
constexpr std::string_view kMainMenuScene = "Newmenu_OLD";
constexpr std::string_view kLevelSelectionScene = "LevelSelection";
constexpr std::string_view kPauseKey = "P";
// The hunted animal's icon at the left end of the kills plate.
constexpr gui::Rect kKillIconRect{188.0f, 116.0f, 64.0f, 64.0f};  // x from the design centre

// The outcome lines, each at this x and size, from half the design height plus the first
// offset down by the spacing.
constexpr float kLineX = 600.0f;
constexpr float kLineWidth = 130.0f;
constexpr float kLineHeight = 20.0f;
constexpr float kFirstLineOffset = -45.0f;
constexpr float kLineSpacing = 55.0f;

// Filled by position, so the order must stay that of KillCounts: head shots, body shots, every
// other kill.
KillCounts currentKills(const PlayState& play) {
  return {play.headshoots, play.bodyshoots, play.killedanimals};
}

}  // namespace

void GUI_Controller::describe(engine::Binding<GUI_Controller>& b) {
  using C = GUI_Controller;
  b.name("GUI_Controller")
      .staticField("time_Limit", &PlayState::time_Limit)
      .staticField("hint", &PlayState::hint)
      .staticField("Reward", &PlayState::Reward)
      .staticField("gameover", &PlayState::gameover)
      .staticField("timerstop", &PlayState::timerstop)
      .staticField("missionsuccess", &PlayState::missionsuccess)
      .staticField("missionfailed", &PlayState::missionfailed)
      .staticField("adstatus", &PlayState::adstatus)
      .field("originalWidth", &C::originalWidth)
      .field("originalHeight", &C::originalHeight)
      .field("scale", &C::scale)
      .field("start", &C::start)
      .field("a", &C::a)
      .field("timeCount", &C::timeCount)
      .field("headbonus", &C::headbonus)
      .field("otherbonus", &C::otherbonus)
      .field("bonus", &C::bonus)
      .field("total", &C::total)
      .field("earn", &C::earn)
      .field("level", &C::level)
      .field("savedlevel", &C::savedlevel)
      .field("action", &C::action)
      .field("btnaudio", &C::btnaudio)
      .field("completesound", &C::completesound)
      .field("failedsound", &C::failedsound)
      .field("timeraudio", &C::timeraudio)
      .field("PauseMenu", &C::PauseMenu)
      .field("MissionCom", &C::MissionCom)
      .field("MissionFail", &C::MissionFail)
      .field("AllMenu", &C::AllMenu)
      .field("counterbg", &C::counterbg)
      .field("healthbg", &C::healthbg)
      .field("rewardstyle", &C::rewardstyle)
      .field("Timerstyle", &C::Timerstyle)
      .field("countstyle", &C::countstyle)
      .op("StartBtn", &C::StartBtn)
      .op("PasueBtn", &C::PasueBtn)
      .op("ResumeBtn", &C::ResumeBtn)
      .op("ReStartBtn", &C::ReStartBtn)
      .op("MainMenuBtn", &C::MainMenuBtn)
      .op("NextLevelBtn", &C::NextLevelBtn)
      .op("earnings", &C::earnings)
      .op("CheckLevel", &C::CheckLevel);
}

// ---------------------------------------------------------------- creation

void GUI_Controller::onAwake() {
  headbonus = otherbonus = 0;
  // PlayState outlives the scene, so a restart would otherwise begin with the last mission's
  // flags: missionsuccess or missionfailed still set would end it in the first GUI pass after play
  // begins.
  play().timerstop = false;
  start = true;
  play().gameover = true;
  // ReStartBtn loads the scene without touching the time scale, so after a restart from pause this
  // is the call that sets it to 1.
  world()->setTimeScale(1.0f);
  play().adstatus = true;
  bonus = total = 0;
  play().missionfailed = play().missionsuccess = false;
  setShown(MissionFail, false);
  setShown(MissionCom, false);
  setShown(AllMenu, false);
}

// The gun holder shares the player object with the controller.
void GUI_Controller::onStart() {
  action = gameObject().ref();
  earn = 0;
  m_killIcon = sceneKillIcon(*world());
}

// ---------------------------------------------------------------- buttons

void GUI_Controller::StartBtn() {
  invoke([this] { overmethod(); }, kPlayDelay);
}

void GUI_Controller::PasueBtn() {
  pauseGame();
}

void GUI_Controller::ResumeBtn() {
  setShown(PauseMenu, false);
  setShown(AllMenu, false);
  click();
  // Needed for the delayed call below: overmethod waits in scaled seconds, which do not pass at
  // the pause's scale of 0.
  world()->setTimeScale(1.0f);
  invoke([this] { overmethod(); }, kPlayDelay);
}

void GUI_Controller::ReStartBtn() {
  click();
  engine::World& w = *world();
  w.app().setIndicatorStyle(engine::IndicatorStyle::Small);
  w.app().startIndicator();
  w.requestLoad(w.sceneName());
}

void GUI_Controller::MainMenuBtn() {
  world()->setTimeScale(1.0f);
  setShown(PauseMenu, false);
  setShown(AllMenu, false);
  click();
  world()->requestLoad(std::string(kMainMenuScene));
}

void GUI_Controller::NextLevelBtn() {
  engine::World& w = *world();
  w.setTimeScale(1.0f);
  click();
  w.app().setIndicatorStyle(engine::IndicatorStyle::Small);
  w.app().startIndicator();
  w.requestLoad(std::string(kLevelSelectionScene));
}

void GUI_Controller::earnings(int32_t money) {
  // `earning` mirrors the stored cash, so an equal or smaller sum writes nothing: with 600 stored,
  // 600 is skipped and 650 is saved.
  if (money > play().earning)
    saveInt(world()->store(), world()->log(), progress::keys::Earnings, money);
}

// `savedlevel` is 1 in every new controller, so the stored progress is compared too: a replay
// of an early level never lowers it.
void GUI_Controller::CheckLevel() {
  store::Store& store = world()->store();
  if (level > savedlevel && level > store.getInt(progress::keys::LastLevel))
    saveInt(store, world()->log(), progress::keys::LastLevel, level);
}

void GUI_Controller::overmethod() {
  start = false;
  play().gameover = false;
}

// Common to pause and both outcomes. Setting `start` makes countDown move its reference second
// again and stops the next GUI pass from handling the same outcome a second time.
void GUI_Controller::OnEndGame() {
  setShown(AllMenu, true);
  play().timerstop = false;
  start = true;
  play().gameover = true;
  if (engine::GameObject* holder = action.get()) world()->sendMessage(*holder, "diszoom");
}

void GUI_Controller::pauseGame() {
  setShown(PauseMenu, true);
  setShown(AllMenu, true);
  click();
  world()->setTimeScale(0.0f);
  OnEndGame();
}

// ---------------------------------------------------------------- the frame

void GUI_Controller::onUpdate() {
  if (world()->input().keyUp("Escape")) {
    AdService& ads = adService(*world());
    if (ads.interstitialLoaded()) {
      ads.showInterstitial();
    } else {
      pauseGame();
      ads.showDefaultVideo();
    }
  } else if (world()->input().keyUp(kPauseKey)) {
    togglePause();
  }
  countDown();
}

// Only the pause panel's own way back resumes: not the intro, an outcome or the wait before play.
void GUI_Controller::togglePause() {
  const PlayState& p = play();
  if (const engine::GameObject* panel = PauseMenu.get(); panel && panel->activeSelf()) {
    ResumeBtn();
  } else if (!p.gameover && !p.missionsuccess && !p.missionfailed) {
    PasueBtn();
  }
}

// While not running the reference second follows the clock, so play always begins, and
// resumes, from the full limit.
void GUI_Controller::countDown() {
  engine::World& w = *world();
  const int32_t seconds = static_cast<int32_t>(w.time());
  // The early return also skips the failure test below: timeCount is 0 until the first counted
  // frame, which would lose the mission before it began.
  if (start) {
    a = seconds;
    return;
  }
  // While the countdown is frozen timeCount keeps its last value, and the time bonus is paid on
  // that.
  if (!play().gameover && !play().timerstop) {
    // With a limit of 90, `a` at 12 and the clock at 20, 90 - (20 - 12) leaves 82. The 64-bit sum
    // cannot overflow, and the clamp makes it fit timeCount.
    const int64_t left = int64_t{play().time_Limit} - (int64_t{seconds} - a);
    timeCount = static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
  }
  if (timeCount <= 0) play().missionfailed = true;
  // With the sound off the ticking object keeps whatever the scene gave it.
  if (w.store().getInt(progress::keys::FX) == 1) {
    // Inclusive at both ends: inactive at 5 s left, active from 4 down to 0 while play runs.
    setShown(timeraudio, !play().gameover && timeCount >= 0 && timeCount <= kTickSeconds);
  }
}

// ---------------------------------------------------------------- the GUI pass

void GUI_Controller::onGUI() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const gui::DesignScale design(g, w.app().screenSize(), {originalWidth, originalHeight});
  scale = design.scale();
  // Once the outcome is handled `start` is set, so the lines show in that one pass; the
  // retained panels show the outcome after it.
  if (!start) {
    drawDisplay();
    if (play().missionsuccess) handleSuccess();
    if (play().missionfailed) handleFailure();
  }
}

void GUI_Controller::drawDisplay() {
  gui::Context& g = world()->gui();
  const float half = originalWidth / 2.0f;
  g.drawTexture({10, 100, 236, 170}, counterbg);
  g.drawTexture({half + 170, 100, 236, 96}, healthbg);
  if (!m_killIcon.path.empty()) {
    // Round on any screen: as wide on the screen as it is high, about the same centre.
    const float width = kKillIconRect.width * scale.y / scale.x;
    g.drawTexture({half + kKillIconRect.x + (kKillIconRect.width - width) / 2.0f, kKillIconRect.y,
                   width, kKillIconRect.height},
                  m_killIcon);
  }
  g.label({130, 115, 60, 60}, std::to_string(timeCount), Timerstyle);
  g.label({90, 195, 60, 60}, engine::formatFloat(play().playerhealth) + " / 100", Timerstyle);
  const int64_t kills = int64_t{play().killedanimals} + play().headshoots + play().bodyshoots;
  g.label({half + 280, 120, 50, 60}, std::to_string(kills), countstyle);
  g.label({half + 310, 120, 20, 60}, "/", countstyle);
  g.label({half + 340, 120, 50, 60}, std::to_string(play().totalanimals), countstyle);
}

void GUI_Controller::handleSuccess() {
  engine::World& w = *world();
  OnEndGame();
  setShown(MissionCom, true);
  if (play().adstatus) {
    playSound(completesound);
    const Earned e = missionEarnings(Outcome::Success, currentKills(play()), timeCount);
    headbonus = e.headBonus;
    otherbonus = e.otherBonus;
    bonus = e.timeBonus;
    total = e.total;
    earn = cashAfter(play().earning, total);
    earnings(earn);
    level = w.buildIndex() + 1;
    unlockLevels(w.store(), w.log(), sceneUnlockGroups(w));
    // A campaign win opens the next campaign level on the map, which shows level N from a
    // progress above N.
    if (play().campaignLevel > 0) {
      level = play().campaignLevel + 2;
      CheckLevel();
    }
    play().adstatus = false;
    adService(w).showInterstitial();
    w.log().write("gamewin admob");
  }
  showOutcome(MissionCom,
              {"Head Shot: " + std::to_string(headbonus),
               "Other Shot: " + std::to_string(otherbonus), "Bonos Shot: " + std::to_string(bonus),
               "Total: " + std::to_string(total), "Earned: " + std::to_string(earn)});
}

// After a success in the same pass the one-time work is done: only the panel and lines remain.
void GUI_Controller::handleFailure() {
  engine::World& w = *world();
  OnEndGame();
  setShown(MissionFail, true);
  if (play().adstatus) {
    // A loss pays 0 for stag kills, so 3 other kills with no time left come to 3 * 50 = 150, all
    // of it in the total and none in `bonus`.
    const Earned e = missionEarnings(Outcome::Failure, currentKills(play()), timeCount);
    bonus = e.timeBonus;
    total = e.total;
    earn = cashAfter(play().earning, total);
    earnings(earn);
    playSound(failedsound);
    play().adstatus = false;
    AdService& ads = adService(w);
    if (ads.interstitialLoaded()) {
      ads.showInterstitial();
    } else {
      ads.showDefaultVideo();
    }
    w.log().write("gamefail admob");
  }
  showOutcome(MissionFail,
              {"Kills: " + std::to_string(play().killedanimals), "Reward: " + std::to_string(bonus),
               "Total: " + std::to_string(total), "Earned: " + std::to_string(earn)});
}

// The lines are drawn for this pass only; the panel keeps them, with the cash as stored now.
void GUI_Controller::showOutcome(const engine::Ref<engine::GameObject>& panel,
                                 const std::vector<std::string>& lines) {
  gui::Context& g = world()->gui();
  // At the default height of 728 the first line is at 364 - 45 = 319 and a fifth at 539.
  float y = originalHeight / 2.0f + kFirstLineOffset;
  for (const std::string& line : lines) {
    g.label({kLineX, y, kLineWidth, kLineHeight}, line, rewardstyle);
    y += kLineSpacing;
  }
  engine::GameObject* shown = panel.get();
  if (auto* board = shown ? shown->getComponent<OutcomeBoard>() : nullptr) {
    // Read from the store, not from the mirror, which may still hold the cash from before this
    // outcome was saved.
    board->show(lines,
                "Cash: " + std::to_string(world()->store().getInt(progress::keys::Earnings)));
  }
}

// ---------------------------------------------------------------- helpers

void GUI_Controller::playSound(const engine::SoundAsset& clip) {
  if (world()->store().getInt(progress::keys::FX) != 1) return;
  if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(clip);
}

void GUI_Controller::setShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
  // An unset reference is skipped, so a scene may leave out any of these objects.
  if (engine::GameObject* o = panel.get()) o->setActive(shown);
}

}  // namespace level
