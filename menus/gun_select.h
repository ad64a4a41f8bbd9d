// The classic gun screen ("GunSelection"): drawn in the immediate-mode GUI over the 3D rifles. It
// pages through the seven guns of the gun table (name and four ratings), buys a gun with the
// stored cash, equips an owned one (stored "Gun", which sets the bullets in the hunt) and opens
// the not-enough-cash popup when the cash falls short. The scene's retained-UI buttons call its
// operations: next, previous, the six buy buttons and back.
#pragma once

#include "menus/gun_shop.h"
#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

#include <cstdint>
#include <vector>

namespace store {
class Store;
}

namespace menus {

// Whether the gun screen counts gun `n` as owned: gun 1 always, the others when their key holds
// the integer 1.
bool ownsGunHere(const store::Store& store, int n);

class Gun_Select : public engine::ComponentOf<Gun_Select> {
 public:
  static void describe(engine::Binding<Gun_Select>& b);

  void onAwake() override;
  void onStart() override;
  void onGUI() override;

  void NextBtn();
  void PresBtn();
  void GunTow();
  void GunThree();
  void GunFour();
  void GunFive();
  void GunSix();
  void GunSeven();
  // Clicks, and 0.4 s of game time later starts the small indicator and leaves for "Menu".
  void BackToMenu();

  float originalWidth = 1024.0f;  // the design size
  float originalHeight = 768.0f;
  engine::Vec3 scalegui{1.0f};  // screen / design size, recomputed every GUI pass
  // The rifles of guns 1 to 7, and an eighth that is always hidden.
  engine::Ref<engine::GameObject> Gun1, Gun2, Gun3, Gun4, Gun5, Gun6, Gun7, Gun8;
  engine::Ref<engine::GameObject> PresBt;
  engine::Ref<engine::GameObject> NextBt;
  // Element k buys gun k + 1 (none for gun 1); a gun's buy control is hidden once it is owned.
  std::vector<engine::Ref<engine::GameObject>> BuyBt;
  gui::Style cashstyle;
  gui::Style lblstyle;
  gui::Style Descriptionstyle;
  gui::Style DescriptionTextstyle;
  gui::Style equipStyle;
  gui::Style equipedStyle;
  gui::Style priceStyle;
  gui::Style closestyle;
  gui::Texture inappbox;
  int32_t no = 1;     // the page shown, 1 to 7
  int32_t cash = 0;   // the cash as the last GUI pass read it
  int32_t money = 0;  // the cash left after the last purchase
  bool coinbox = false;
  engine::SoundAsset weaponEquipSound;
  engine::SoundAsset buttonSound;

 private:
  void buy(int gun);
  void drawPage();
  void drawPopup();
  engine::Routine leaveForMenu();
  void playSound(const engine::SoundAsset& clip);
  engine::GameObject* model(int gun) const;

  std::vector<GunRow> m_guns;
};

}  // namespace menus
