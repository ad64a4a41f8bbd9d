// The mission controller of a level scene, on the player object beside the gun holder and an
// audio source. It waits for the player's start, counts down whole seconds, draws the head-up
// display, pauses and resumes, handles the outcome once (earnings, unlocking, ads) and leaves
// the level through the operations the scene's panel buttons call. On the desktop P resumes from
// the pause panel, and pauses a running hunt, as the panel's buttons do.
//
// Sections of gui_controller.cpp: creation, buttons, the frame, the GUI pass, helpers.
#pragma once

#include "level/play_state.h"
#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

#include <cstdint>
#include <string>
#include <vector>

namespace level {

class GUI_Controller : public engine::ComponentOf<GUI_Controller> {
 public:
  static void describe(engine::Binding<GUI_Controller>& b);

  // Its statics (the mission parameters and play flags) are the world's PlayState.

  // The design size of the display; 728, not 768, high.
  float originalWidth = 1024.0f;
  float originalHeight = 728.0f;
  engine::Vec3 scale{1.0f};  // screen / design size, recomputed every GUI pass
  bool start = true;         // not started yet, paused or over: the display is hidden
  int32_t a = 0;             // the whole second the countdown counts from
  int32_t timeCount = 0;     // seconds left
  int32_t headbonus = 0;
  int32_t otherbonus = 0;
  int32_t bonus = 0;
  int32_t total = 0;
  int32_t earn = 0;
  int32_t level = 0;       // for CheckLevel: build position + 1 of the level won, or campaign N + 2
  int32_t savedlevel = 1;  // "LastLevel" is raised only above this
  engine::Ref<engine::GameObject> action;  // receives "diszoom": the gun holder's object

  // Set with the scene.
  engine::SoundAsset btnaudio;  // the click of every button
  engine::SoundAsset completesound;
  engine::SoundAsset failedsound;
  engine::Ref<engine::GameObject> timeraudio;  // active: the last seconds tick audibly
  engine::Ref<engine::GameObject> PauseMenu;
  // The success and failure panels; an OutcomeBoard on either keeps the outcome's lines.
  engine::Ref<engine::GameObject> MissionCom;
  engine::Ref<engine::GameObject> MissionFail;
  engine::Ref<engine::GameObject> AllMenu;  // backdrop behind every panel
  gui::Texture counterbg;
  gui::Texture healthbg;
  gui::Style rewardstyle;
  gui::Style Timerstyle;
  gui::Style countstyle;

  // Bound to the panels' buttons.
  void StartBtn();
  void PasueBtn();
  void ResumeBtn();
  void ReStartBtn();
  void MainMenuBtn();
  void NextLevelBtn();
  // Stores `money` as the cash when it is more than the cash has now.
  void earnings(int32_t money);
  // Stores `level` under "LastLevel" when it is above `savedlevel` and above the stored value;
  // a campaign win calls it, and a control may.
  void CheckLevel();

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  void onGUI() override;

 private:
  void overmethod();
  void OnEndGame();
  void pauseGame();
  void togglePause();
  void countDown();
  void drawDisplay();
  void handleSuccess();
  void handleFailure();
  void showOutcome(const engine::Ref<engine::GameObject>& panel,
                   const std::vector<std::string>& lines);
  void playSound(const engine::SoundAsset& clip);
  PlayState& play() const { return playState(*world()); }
  void click() { playSound(btnaudio); }
  static void setShown(const engine::Ref<engine::GameObject>& panel, bool shown);

  gui::Texture m_killIcon;  // the hunted animal on the kills plate, from the level's set-up row
};

}  // namespace level
