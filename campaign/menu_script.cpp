/*
 * Runs the classic menu as a small state machine: onUpdate moves the logo and buttons by frame
 * time, and onGUI draws them where they stand and reacts to presses. Boolean flags link the two,
 * each button's arrival releasing the next and exitdialogue replacing the three main buttons.
 * Delayed steps, the click before Play and the return of the free-coins button, run as routines.
 */
#include "campaign/menu_script.h"

#include "menus/menu_links.h"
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

namespace campaign {

namespace {

// Moves a slide value toward its target; true once it sat at the target at the frame's start,
// so a value that passed the target by one step is set back first and the next stage waits.
bool slide(float& value, float target, float step) {
  // With a step of 8 and a target of 342, the value goes from 336 to 344 and reports false; the
  // next call sets 342 and reports true.
  if (value < target) {
    value += step;
    return false;
  }
  value = target;
  return true;
}

}  // namespace

void MenuScript::describe(engine::Binding<MenuScript>& b) {
  using C = MenuScript;
  b.name("MenuScript")
      .field("originalWidth", &C::originalWidth)
      .field("originalHeight", &C::originalHeight)
      .field("scale", &C::scale)
      .field("btnaudio", &C::btnaudio)
      .field("logo", &C::logo)
      .field("exitbg", &C::exitbg)
      .field("playstyle", &C::playstyle)
      .field("ratestyle", &C::ratestyle)
      .field("morestyle", &C::morestyle)
      .field("freecoins", &C::freecoins)
      .field("yesstyle", &C::yesstyle)
      .field("nostyle", &C::nostyle)
      .field("logoanimation", &C::logoanimation)
      .field("Buttonplay", &C::Buttonplay)
      .field("Buttonrate", &C::Buttonrate)
      .field("Buttonmore", &C::Buttonmore)
      .field("btnratestate", &C::btnratestate)
      .field("btnmorestate", &C::btnmorestate)
      .field("exitdialogue", &C::exitdialogue)
      .field("showcoinfree", &C::showcoinfree);
}

void MenuScript::onAwake() {
  engine::World& w = *world();
  // The routines wait in scaled time, so a scale of 0 left by another scene would hold them
  // forever.
  w.setTimeScale(1.0f);
  // The animation values are bound fields; setting them here makes the entrance start from the
  // beginning whatever the scene holds.
  logoanimation = -300.0f;
  Buttonplay = Buttonrate = Buttonmore = 0.0f;
  btnratestate = btnmorestate = exitdialogue = false;
  showcoinfree = true;
  try {
    // If reading throws, the map stays empty: the menu still works, and openLink finds nothing to
    // open.
    m_links = menus::readMenuLinks(w.assets());
  } catch (const engine::FileError& e) {
    w.log().write(e.what());
  }
}

void MenuScript::onStart() {
  store::Store& s = world()->store();
  // A 0 counts as unset and becomes 1 at every start, while other values are left alone. An "off"
  // stored as 0 would therefore not last past this menu.
  if (s.getInt(progress::keys::Music) == 0) s.setInt(progress::keys::Music, 1);
  if (s.getInt(progress::keys::FX) == 0) s.setInt(progress::keys::FX, 1);
  // Play reaches a level without animal selection, which otherwise gives gun 1: without it a
  // new player's rifle would fire once and never again.
  if (s.getInt(progress::keys::PlayerGuns) == 0) s.setInt(progress::keys::PlayerGuns, 1);
}

void MenuScript::onUpdate() {
  engine::World& w = *world();
  const float dt = w.deltaTime();
  // Nothing but onAwake sets this back to false, so a second press of the key does not close the
  // dialogue.
  if (w.input().keyDown("Escape")) exitdialogue = true;
  // The 310 units from -300 to 10 take just over a second at 300 a second. The last step may pass
  // the target, and the next frame sets it back.
  if (logoanimation < kLogoTop) {
    logoanimation += kLogoSpeed * dt;
  } else {
    logoanimation = kLogoTop;
  }
  if (slide(Buttonplay, kPlayTarget, kSlideSpeed * dt)) btnratestate = true;
  // The flag is tested first, so Rate stands still until Play is home, then starts in that same
  // frame.
  if (btnratestate && slide(Buttonrate, kSideTarget, kSlideSpeed * dt)) btnmorestate = true;
  if (btnmorestate) slide(Buttonmore, kSideTarget, kSlideSpeed * dt);
}

void MenuScript::onGUI() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const gui::DesignScale design(g, w.app().screenSize(), {originalWidth, originalHeight});
  scale = design.scale();
  const float W = originalWidth;
  const float H = originalHeight;
  g.drawTexture({W / 2 - 271, logoanimation, 542, 300}, logo);
  // Drawn ahead of the dialogue test, so the button also works while the exit dialogue is up.
  // Clearing the flag before the routine starts keeps later passes from drawing it, and so from
  // starting a second wait.
  if (showcoinfree && g.button({0, H - 140, 232, 129}, "", freecoins)) {
    showcoinfree = false;
    startRoutine(showfreecoinsbutton());
  }
  if (exitdialogue) {
    drawExitDialogue();
  } else {
    drawButtons();
  }
}

void MenuScript::drawExitDialogue() {
  gui::Context& g = world()->gui();
  const float W = originalWidth;
  const float H = originalHeight;
  g.drawTexture({W / 2 - 281, H / 2 - 77, 562, 350}, exitbg);
  // Opening the link leaves exitdialogue set, so the dialogue is still there afterwards.
  if (g.button({W / 2 - 235, H / 2 + 150, 230, 70}, "", yesstyle)) openLink("ClassicExitGame");
  if (g.button({W / 2 + 5, H / 2 + 150, 230, 70}, "", nostyle)) world()->app().quit();
}

void MenuScript::drawButtons() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const float W = originalWidth;
  const float H = originalHeight;
  const bool fx = w.store().getInt(progress::keys::FX) == 1;
  // At 0 the button lies just outside the right edge. At 342 in a 1024-wide design it spans 682 to
  // 1024.
  if (g.button({W - Buttonplay, H / 2 + 40, kPlayTarget, 119}, "", playstyle)) {
    // With sound on, the load is left to the routine so that the click has time to be heard;
    // otherwise it is requested at once.
    if (fx) {
      w.log().write("audio playstyle");
      startRoutine(waitforlevelsound());
    } else {
      loadLevelSelection();
    }
  }
  if (g.button({W - Buttonrate, H / 2 + 160, kSideTarget, 102}, "", ratestyle)) {
    if (fx) playClick();
    openLink("ClassicRate");
  }
  if (g.button({W - Buttonmore, H / 2 + 260, kSideTarget, 102}, "", morestyle)) {
    if (fx) playClick();
    openLink("ClassicMore");
  }
}

void MenuScript::playClick() {
  // Without an AudioSource on the object the click is skipped and the rest of the press goes on.
  if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(btnaudio, 1.0f);
}

void MenuScript::loadLevelSelection() {
  engine::World& w = *world();
  w.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  w.app().startIndicator();
  w.requestLoad("LevelSelection");
}

void MenuScript::openLink(const std::string& name) {
  // A name missing from the links does nothing, which also covers a link file that failed to load.
  if (const auto it = m_links.find(name); it != m_links.end()) world()->app().openUrl(it->second);
}

engine::Routine MenuScript::waitforlevelsound() {
  playClick();
  // The activity indicator starts after this wait, together with the load request.
  co_await engine::WaitForSeconds{kPlayClickSeconds};
  loadLevelSelection();
}

engine::Routine MenuScript::showfreecoinsbutton() {
  co_await engine::WaitForSeconds{kFreeCoinsReturnSeconds};
  showcoinfree = true;
}

}  // namespace campaign
