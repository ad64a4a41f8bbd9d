/*
 * Draws the campaign map and its overlays in one GUI pass, choosing the view from three flags:
 * leveldes for the description, coinbox for too little cash and buypopup for a finished purchase.
 * A press on a level sets levelchoose and leveldes; the description then starts the level or tries
 * to buy it, and the outcome sets the next flag. Progress and the level table are read once in
 * onAwake, while cash and ownership are read again as they are drawn. The rules themselves come
 * from campaign_rules, and timed steps run as routines.
 */
#include "campaign/select_level_script.h"

#include "campaign/campaign_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/gui/design_scale.h"
#include "platform/store/store.h"
#include "platform/ui/gui_codecs.h"
#include "progress/progress_keys.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace campaign {

namespace {

struct ButtonPlace {
  float x;  // from the left edge, or from the middle when `fromMiddle`
  bool fromMiddle;
  // Negative means above the middle, since y grows downward: -200 in a 768-high design gives 184.
  float yFromMiddle;
  float width;
  float height;
};

// Level N's button at N - 1, in design units; x from the left or from W/2, y from H/2.
constexpr std::array<ButtonPlace, kLevelCount> kButtons{{
    {20, false, -200, 72, 98},  {100, false, -120, 72, 98}, {80, false, -20, 72, 98},
    {-350, true, -200, 72, 98}, {180, false, -20, 72, 98},  {-240, true, -110, 72, 98},
    {50, true, -195, 72, 98},   {70, true, -70, 72, 98},    {140, true, -130, 72, 98},
    {175, true, -230, 72, 98},  {250, true, -120, 72, 98},  {300, true, -250, 72, 98},
    {340, true, -100, 72, 98},  {410, true, -210, 72, 98},  {435, true, -90, 72, 98},
    {-275, true, -280, 72, 98}, {-180, true, -320, 72, 98}, {-100, true, -300, 72, 98},
    {-200, true, -200, 72, 98}, {-130, true, -200, 72, 98}, {-270, true, 45, 67, 93},
    {-300, true, 140, 67, 93},  {-220, true, 110, 67, 93},  {-150, true, 140, 67, 93},
    {-190, true, 230, 67, 93},
}};

constexpr std::string_view kMoreReward = "Complete in time to get more reward.";

// The description's second line is wider for the first two levels and the last seven.
float moreRewardWidth(int number) {
  // Levels 2 and 19 get 740, levels 3 and 18 get 600.
  return number <= 2 || number >= 19 ? 740.0f : 600.0f;
}

}  // namespace

// ---------------------------------------------------------------- binding

const std::array<gui::Style SelectLevelScript::*, kLevelCount>& SelectLevelScript::levelStyles() {
  using S = SelectLevelScript;
  // Holds pointers to members, not styles, so one table serves both describe, which binds them,
  // and drawMapView, which reads them from the instance. Entry N - 1 must stay level N, as both
  // rely on that order.
  static const std::array<gui::Style S::*, kLevelCount> styles{
      &S::levelstyle1,  &S::levelstyle2,  &S::levelstyle3,  &S::levelstyle4,  &S::levelstyle5,
      &S::levelstyle6,  &S::levelstyle7,  &S::levelstyle8,  &S::levelstyle9,  &S::levelstyle10,
      &S::levelstyle11, &S::levelstyle12, &S::levelstyle13, &S::levelstyle14, &S::levelstyle15,
      &S::levelstyle16, &S::levelstyle17, &S::levelstyle18, &S::levelstyle19, &S::levelstyle20,
      &S::levelstyle21, &S::levelstyle22, &S::levelstyle23, &S::levelstyle24, &S::levelstyle25};
  return styles;
}

void SelectLevelScript::describe(engine::Binding<SelectLevelScript>& b) {
  using S = SelectLevelScript;
  b.name("SelectLevelScript")
      .field("originalWidth", &S::originalWidth)
      .field("originalHeight", &S::originalHeight)
      .field("scale", &S::scale)
      .field("btnaudio", &S::btnaudio)
      .field("completedlevels", &S::completedlevels)
      .field("levelchoose", &S::levelchoose)
      .field("leveldes", &S::leveldes)
      .field("buypopup", &S::buypopup)
      .field("coinbox", &S::coinbox)
      .field("LevelTime", &S::LevelTime)
      .field("map1", &S::map1)
      .field("map2", &S::map2)
      .field("map3", &S::map3)
      .field("map4", &S::map4)
      .field("lvldestex", &S::lvldestex)
      .field("inappbox", &S::inappbox)
      .field("warningpopup", &S::warningpopup)
      .field("success", &S::success)
      .field("headlinestyle", &S::headlinestyle)
      .field("coinstyle", &S::coinstyle);
  for (int n = 1; n <= kLevelCount; ++n) {
    // Builds the names "levelstyle1" to "levelstyle25"; they have to match the scene's field names
    // exactly.
    b.field("levelstyle" + std::to_string(n), levelStyles()[static_cast<size_t>(n - 1)]);
  }
  b.field("menustyle", &S::menustyle)
      .field("Labelstyle", &S::Labelstyle)
      .field("rewardstyle", &S::rewardstyle)
      .field("playstyle", &S::playstyle)
      .field("buytyle", &S::buytyle)
      .field("inappstyle", &S::inappstyle)
      .field("closestyle", &S::closestyle)
      .field("warningstyle", &S::warningstyle);
}

// ---------------------------------------------------------------- creation

void SelectLevelScript::onAwake() {
  engine::World& w = *world();
  // Kept for as long as the map is open, so the page and the visible levels do not change under
  // the player.
  completedlevels = w.store().getInt(progress::keys::LastLevel);
  try {
    m_levels = readCampaignLevels(w.assets());
  } catch (const engine::FileError& e) {
    // The map stays up without level buttons; the log names the broken row.
    w.log().write(e.what());
  }
  // Only logged: timeLimitOf gives 0 for each level without an entry.
  if (LevelTime.size() < static_cast<size_t>(kLevelCount)) {
    w.log().write(gameObject().path() + ": SelectLevelScript.LevelTime has " +
                  std::to_string(LevelTime.size()) + " entries, the campaign needs " +
                  std::to_string(kLevelCount));
  }
}

// ---------------------------------------------------------------- the GUI pass

void SelectLevelScript::onGUI() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const gui::DesignScale design(g, w.app().screenSize(), {originalWidth, originalHeight});
  scale = design.scale();
  g.drawTexture({0, 0, originalWidth, originalHeight}, mapTexture());
  // Read from the store in every pass, so the sum drops without further work once a purchase is
  // saved.
  g.label({originalWidth - 210, 25, 158, 36},
          std::to_string(w.store().getInt(progress::keys::Earnings)), coinstyle);
  // The flags are tested step by step rather than once at the top. A level pressed in the map view
  // therefore sets leveldes in time for its description to be drawn over the map in this same
  // pass.
  if (!leveldes && !buypopup) drawMapView();
  // Tested before leveldes, which is still true while the coin box is up; the box thus takes the
  // description's place.
  if (coinbox) {
    drawCoinBox();
  } else if (leveldes) {
    drawDescription();
  }
  // Comes last, so a purchase made in drawDescription shows its popup in the same pass, on top of
  // the description.
  if (buypopup) drawUnlockPopup();
}

// ---------------------------------------------------------------- the views

void SelectLevelScript::drawMapView() {
  gui::Context& g = world()->gui();
  const float halfW = originalWidth / 2.0f;
  const float halfH = originalHeight / 2.0f;
  // The map never shares the screen with the coin box: onGUI looks at this flag right after the
  // map view.
  coinbox = false;
  g.label({halfW - 200, 5, 300, 80}, "Select Level", headlinestyle);
  // The reader accepts nothing but a full table, so m_levels holds either all 25 rows or none.
  // With none, just the heading and the menu button are drawn.
  if (!m_levels.empty()) {
    for (int n = 1; n <= kLevelCount; ++n) {
      if (!levelShown(n, completedlevels)) continue;
      const ButtonPlace& p = kButtons[static_cast<size_t>(n - 1)];
      // In a 1024 by 768 design, level 4 at {-350, true, -200} lands at x = 512 - 350 = 162 and y
      // = 384 - 200 = 184, while level 1 keeps its x of 20.
      const gui::Rect rect{p.fromMiddle ? halfW + p.x : p.x, halfH + p.yFromMiddle, p.width,
                           p.height};
      // The same n - 1 picks the place and the style, so both tables have to keep level order.
      if (g.button(rect, "", this->*levelStyles()[static_cast<size_t>(n - 1)])) {
        levelchoose = n;
        leveldes = true;
      }
    }
  }
  if (g.button({5, 5, 91, 78}, "", menustyle)) back();
}

void SelectLevelScript::drawDescription() {
  const CampaignLevel* level = findLevel(m_levels, levelchoose);
  // leveldes and levelchoose are bound fields, so a scene could ask for a description without a
  // matching row; then the map picture and the cash are all that shows.
  if (!level) return;
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const float halfW = originalWidth / 2.0f;
  const float halfH = originalHeight / 2.0f;
  const std::string reward = std::to_string(level->reward);
  g.drawTexture({0, 0, originalWidth, originalHeight}, lvldestex);
  g.label({halfW - 220, halfH - 180, 300, 100}, "Level " + std::to_string(level->number),
          headlinestyle);
  // Takes effect in the next pass; the rest of the description is still drawn in this one.
  if (g.button({5, 5, 91, 78}, "", menustyle)) leveldes = false;
  g.label({80, halfH - 80, 600, 100}, level->line, Labelstyle);
  g.label({80, halfH - 40, moreRewardWidth(level->number), 100}, kMoreReward, Labelstyle);
  g.label({80, halfH, 600, 100}, "Reward : " + reward + ".", Labelstyle);
  const float valueX = originalWidth - 135;
  g.label({valueX, halfH - 170, 130, 20}, std::to_string(level->kills), rewardstyle);
  g.label({valueX, halfH - 137, 130, 20}, "$ " + reward, rewardstyle);
  // The limit is printed as it is after a fixed "00 : ", without padding or minutes: 45 reads "00
  // : 45" and 5 reads "00 : 5".
  g.label({valueX, halfH - 102, 130, 20}, "00 : " + std::to_string(timeLimitOf(level->number)),
          rewardstyle);
  const gui::Rect action{originalWidth - 260, originalHeight - 150, 220, 70};
  // Asked again in every pass, so after a purchase the same rectangle turns from the buy button
  // into the play button.
  if (levelOwned(w.store(), level->number)) {
    if (g.button(action, "", playstyle)) {
      // The whole table goes along, because startLevel needs the flags of every level that shares
      // this scene.
      startLevel(w, m_levels, *level, timeLimitOf(level->number));
    }
  } else if (g.button(action, " " + std::to_string(level->price), buytyle)) {
    std::string why;
    // The purchase goes through saveFile(), whose writes throw, so a failed save comes back as
    // NotSaved with its reason in why.
    switch (buyLevel(w.saveFile(), *level, &why)) {
      case Purchase::Bought:
        buypopup = true;
        break;
      case Purchase::Refused:
        // leveldes stays true, which keeps the map view from running and clearing this flag before
        // the box is seen.
        coinbox = true;
        break;
      case Purchase::NotSaved:
        // No flag changes here, so the description stays open with its buy button and the player
        // can try again.
        w.log().write("not saved: the purchase of campaign level " + std::to_string(level->number) +
                      ": " + why);
        break;
    }
  }
}

void SelectLevelScript::drawCoinBox() {
  gui::Context& g = world()->gui();
  const float halfH = originalHeight / 2.0f;
  g.drawTexture({originalWidth / 2.0f - 464.5f, halfH - 230, 929, 460}, inappbox);
  g.label({145, halfH - 90, 300, 100}, "You have insufficent cash.", inappstyle);
  g.label({145, halfH - 40, 300, 100}, "Hunt more to earn cash or", inappstyle);
  g.label({145, halfH - 5, 300, 100}, "Buy from Store. ", inappstyle);
  if (g.button({originalWidth - 110, halfH - 253, 74, 78}, "", closestyle)) {
    // Clearing both flags leads back to the map; with leveldes left true, closing the box would
    // return to the description.
    leveldes = false;
    coinbox = false;
  }
}

// One routine more in every pass that shows the popup: each returns the description when it
// ends, so for a while after the popup goes the description keeps coming back.
void SelectLevelScript::drawUnlockPopup() {
  gui::Context& g = world()->gui();
  const float halfW = originalWidth / 2.0f;
  const float halfH = originalHeight / 2.0f;
  // Together with buypopup this hides both the map and the description until waitforsuccess sets
  // leveldes again.
  leveldes = false;
  g.drawTexture({halfW - 225, halfH - 150, 450, 300}, warningpopup);
  g.drawTexture({halfW - 160, halfH - 140, 300, 40}, success);
  g.label({halfW - 175, halfH - 70, 300, 100}, "Level unlocked successfully.", warningstyle);
  g.label({halfW - 175, halfH - 30, 300, 100}, "Play previous Levels to ", warningstyle);
  g.label({halfW - 175, halfH - 10, 300, 100}, "earn more cash.", warningstyle);
  startRoutine(waitforsuccess());
}

void SelectLevelScript::back() {
  engine::World& w = *world();
  // With sound on, the routine takes over the whole way out, so this path must return before the
  // load below is requested a second time.
  if (w.store().getInt(progress::keys::FX) == 1) {
    startRoutine(waitformenusound());
    return;
  }
  w.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  w.app().startIndicator();
  w.requestLoad(std::string(kMenuScene));
}

int32_t SelectLevelScript::timeLimitOf(int number) const {
  const size_t at = static_cast<size_t>(number - 1);
  // Number 0 would turn into the largest size_t and fail the test, so it gives 0 just like a
  // number past the end of LevelTime.
  return at < LevelTime.size() ? LevelTime[at] : 0;
}

const gui::Texture& SelectLevelScript::mapTexture() const {
  switch (mapPage(completedlevels)) {
    case 1:
      return map1;
    case 2:
      return map2;
    case 3:
      // mapPage returns 1 to 4, so the default stands for page 4 and also gives every path a
      // return value.
      return map3;
    default:
      return map4;
  }
}

// ---------------------------------------------------------------- routines

engine::Routine SelectLevelScript::waitforsuccess() {
  co_await engine::WaitForSeconds{kSuccessSeconds};
  // levelchoose is untouched, so the description comes back for the level just bought, now with
  // its play button.
  buypopup = false;
  leveldes = true;
}

engine::Routine SelectLevelScript::waitformenusound() {
  // A missing AudioSource drops the sound but not the wait, so the menu still loads after the same
  // delay.
  if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(btnaudio);
  co_await engine::WaitForSeconds{kMenuSoundSeconds};
  engine::World& w = *world();
  // Repeats the ending of back(), so a change to how the map is left belongs in both places.
  w.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  w.app().startIndicator();
  w.requestLoad(std::string(kMenuScene));
}

}  // namespace campaign
