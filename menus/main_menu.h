// The main menu of the new front end ("Newmenu_OLD"): the cash line, the seven guns' locks, the
// shop's purchases and rewarded-video unlocks, the choice of the carried gun, the three outside
// links, the exit dialog on the back key, and the interstitial offered on coming back to it.
// Beside Play it leads into the campaign map and the classic menu, the only ways into them.
#pragma once

#include "platform/ui/canvas.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {
class Store;
}

namespace menus {

// The cash line: the stored "Earnings" in plain decimal, or "0.00" before any earnings.
std::string cashLine(const store::Store& store);

// The price and gun number of a buy button's "price:gun" (two decimal 32-bit integers, further
// parts ignored); nothing when the text has another shape.
struct Purchase {
  int32_t price = 0;
  int32_t gun = 0;
};
std::optional<Purchase> parsePurchase(std::string_view details);

// Whether the shop owns gun `n`: its key holds exactly "true".
bool ownsGun(const store::Store& store, int n);

class MainMenu : public engine::ComponentOf<MainMenu> {
 public:
  static void describe(engine::Binding<MainMenu>& b);

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

  void Play();
  void Campaign();
  void Classic();
  void PlayerGuns(int32_t gunNumber);
  void PurchaseGun(const std::string& details);
  void Unlocked(int32_t gunNum);
  void UnlockWithAds(int32_t gunNum);
  void ReceiveReward(const std::string& reward);
  void VidAds();
  void MoreGames();
  void RateUS();
  void PrivacyPolicy();
  void Exit();

  engine::Ref<engine::GameObject> ExitMenu;
  engine::Ref<engine::GameObject> NotEnoughCash;
  std::vector<engine::Ref<engine::GameObject>> LocksList;  // element k: gun k + 1
  engine::Ref<ui::Text> CashText;
  int32_t VideoAdGunNum = 1000;  // the gun waiting for a rewarded video; 1000: none

 private:
  void openLink(const std::string& name);

  std::map<std::string, std::string> m_links;  // by operation name
};

}  // namespace menus
