// The shop's shelf beside the main menu: the gun table (assets/data/guns.yaml), which the classic
// gun screen reads too, and the rows of
// the screen that show it. Each row names its gun and shows its price; its offer (buy, through
// the menu's PurchaseGun with the table's "price:gun", or unlock by video) is shown only while the
// gun is not owned, and its select control (the menu's PlayerGuns) only answers for an owned gun
// that is not carried already, so the screen can neither charge twice for a gun nor
// carry one the player does not have. While one of the menu's dialogs is open, no control of the
// screen under it answers (the dialogs lie over the rows).
#pragma once

#include "platform/ui/canvas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
}

namespace ui {
class Button;
}

namespace menus {

inline constexpr std::string_view kGunsFile = "data/guns.yaml";

struct GunRow {
  int32_t gun = 0;    // 1..7, the row's place in the table
  std::string name;   // "M24:Sniper"...
  int32_t price = 0;  // cash; 0 for gun 1, which is owned from the start
  // The gun screen's display texts, shown as written.
  std::string zoom;        // "2 x"
  std::string power;       // "65"
  std::string capacity;    // "1 Bullet"
  std::string stability;   // "10 m"
  std::string priceLabel;  // " $4000"; none for gun 1
};

// Reads the table: guns 1 to 7 in order, each with its own name, its four ratings and a price
// (more than 0 past gun 1) with its label (gun 1 has neither). Throws engine::FileError
// "file:line:col: ...".
std::vector<GunRow> readGunTable(const engine::Assets& assets,
                                 const std::string& assetPath = std::string(kGunsFile));
std::vector<GunRow> parseGunTable(const std::string& text, const std::string& file);

class GunShop : public engine::ComponentOf<GunShop> {
 public:
  static void describe(engine::Binding<GunShop>& b);

  void onAwake() override;
  void onUpdate() override;

  // Buys gun `gun` at the table's price; afterwards the cash line shows what is left.
  void Buy(int32_t gun);

  // Element k of each list belongs to gun k + 1.
  std::vector<engine::Ref<ui::Text>> Names;
  std::vector<engine::Ref<ui::Text>> Prices;
  std::vector<engine::Ref<engine::GameObject>> Offers;  // none for gun 1
  std::vector<engine::Ref<ui::Button>> SelectButtons;
  // The menu's dialogs, and the objects whose buttons (their own and below) they cover.
  std::vector<engine::Ref<engine::GameObject>> Dialogs;
  std::vector<engine::Ref<engine::GameObject>> Covered;

 private:
  bool dialogOpen() const;

  std::vector<GunRow> m_guns;
};

}  // namespace menus
