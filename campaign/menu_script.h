// The classic main menu ("Menu"), drawn in the immediate-mode GUI: the logo drops in from above,
// Play, Rate and More slide in from the right one after the other, a free-coins button waits in
// the lower left corner (gone for 30 s of scaled time once pressed), and the back key opens an
// exit dialogue that only quitting leaves. Play leads to level selection, after a 1 s click when
// sound effects are on. On its first start it turns music and sound effects on and gives a new
// player gun 1 to carry.
#pragma once

#include "platform/engine/asset_path.h"
#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

#include <map>
#include <string>

namespace campaign {

class MenuScript : public engine::ComponentOf<MenuScript> {
 public:
  // Slide-in targets: each button's width, so it ends flush with the right edge.
  static constexpr float kPlayTarget = 342.0f;
  static constexpr float kSideTarget = 278.0f;
  static constexpr float kSlideSpeed = 400.0f;  // design units per second
  static constexpr float kLogoTop = 10.0f;
  static constexpr float kLogoSpeed = 300.0f;
  static constexpr float kFreeCoinsReturnSeconds = 30.0f;
  static constexpr float kPlayClickSeconds = 1.0f;

  static void describe(engine::Binding<MenuScript>& b);

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  void onGUI() override;

  float originalWidth = 1024.0f;
  float originalHeight = 768.0f;
  engine::Vec3 scale{1.0f};  // screen / design size, recomputed every GUI pass
  engine::SoundAsset btnaudio;
  gui::Texture logo;
  gui::Texture exitbg;
  gui::Style playstyle;
  gui::Style ratestyle;
  gui::Style morestyle;
  gui::Style freecoins;
  gui::Style yesstyle;
  gui::Style nostyle;
  float logoanimation = -300.0f;  // the logo's top edge
  float Buttonplay = 0.0f;        // how far each button has come in from the right edge
  float Buttonrate = 0.0f;
  float Buttonmore = 0.0f;
  bool btnratestate = false;
  bool btnmorestate = false;
  bool exitdialogue = false;
  bool showcoinfree = true;

 private:
  void drawButtons();
  void drawExitDialogue();
  void playClick();
  void loadLevelSelection();
  void openLink(const std::string& name);
  engine::Routine waitforlevelsound();
  engine::Routine showfreecoinsbutton();

  std::map<std::string, std::string> m_links;
};

}  // namespace campaign
