// The campaign map: an immediate-mode screen of four map pages (by progress) with the 25 level
// buttons, the description card of the chosen level with Play or Buy, the insufficient-cash and
// unlock popups, and the back button to "Newmenu". Everything is drawn in every GUI pass from a
// few flags, in 1024 × 768 design units stretched to the screen; what a level may do (shown,
// owned, bought, started) is campaign_rules.h, the levels are the campaign table.
//
// Sections of select_level_script.cpp: binding, creation, the GUI pass, the views, routines.
#pragma once

#include "campaign/campaign_levels.h"
#include "platform/engine/component_of.h"
#include "platform/engine/routine.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

#include <array>
#include <cstdint>
#include <vector>

namespace campaign {

class SelectLevelScript : public engine::ComponentOf<SelectLevelScript> {
 public:
  static constexpr std::string_view kMenuScene = "Newmenu";
  static constexpr float kSuccessSeconds = 2.0f;    // the unlock popup's time on screen
  static constexpr float kMenuSoundSeconds = 1.0f;  // the back button's click before the load

  static void describe(engine::Binding<SelectLevelScript>& b);

  void onAwake() override;
  void onGUI() override;

  float originalWidth = 1024.0f;
  float originalHeight = 768.0f;
  engine::Vec3 scale{1.0f};
  engine::SoundAsset btnaudio;
  int32_t completedlevels = 0;     // "LastLevel" as the screen opened
  int32_t levelchoose = 0;         // the level whose description is open, 1..25
  bool leveldes = false;           // the description shows
  bool buypopup = false;           // the unlock popup shows
  bool coinbox = false;            // the insufficient-cash popup shows
  std::vector<int32_t> LevelTime;  // countdown of level N at N - 1, whole seconds
  gui::Texture map1;
  gui::Texture map2;
  gui::Texture map3;
  gui::Texture map4;
  gui::Texture lvldestex;
  gui::Texture inappbox;
  gui::Texture warningpopup;
  gui::Texture success;
  gui::Style headlinestyle;
  gui::Style coinstyle;
  gui::Style levelstyle1, levelstyle2, levelstyle3, levelstyle4, levelstyle5;
  gui::Style levelstyle6, levelstyle7, levelstyle8, levelstyle9, levelstyle10;
  gui::Style levelstyle11, levelstyle12, levelstyle13, levelstyle14, levelstyle15;
  gui::Style levelstyle16, levelstyle17, levelstyle18, levelstyle19, levelstyle20;
  gui::Style levelstyle21, levelstyle22, levelstyle23, levelstyle24, levelstyle25;
  gui::Style menustyle;
  gui::Style Labelstyle;
  gui::Style rewardstyle;
  gui::Style playstyle;
  gui::Style buytyle;
  gui::Style inappstyle;
  gui::Style closestyle;
  gui::Style warningstyle;

 private:
  static const std::array<gui::Style SelectLevelScript::*, kLevelCount>& levelStyles();

  void drawMapView();
  void drawDescription();
  void drawCoinBox();
  void drawUnlockPopup();
  void back();
  int32_t timeLimitOf(int number) const;
  const gui::Texture& mapTexture() const;
  engine::Routine waitforsuccess();
  engine::Routine waitformenusound();

  std::vector<CampaignLevel> m_levels;  // empty when the table could not be read
};

}  // namespace campaign
