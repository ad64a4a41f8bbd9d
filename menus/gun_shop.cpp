/*
 * Reads and checks the gun table and keeps the shop's rows in step with the store. onAwake loads
 * the table and writes the names; onUpdate then works out offers, prices and select controls
 * afresh each frame from the stored ownership and carried gun, so a change made elsewhere shows up
 * without any notice to the shop. Buy passes the table's price to the MainMenu on the same object,
 * which does the purchase.
 */
#include "menus/gun_shop.h"

#include "menus/data_table.h"
#include "menus/main_menu.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "platform/ui/ui_button.h"
#include "progress/progress_keys.h"

#include <algorithm>

namespace menus {

namespace {

// Runs after the rows have passed their column checks and reports the first problem found. The
// order matters because both screens look up gun n at index n - 1: rows for guns 1 and 3 in a row
// would give "row 2 is gun 3".
std::string inGunOrder(const std::vector<GunRow>& rows) {
  if (rows.size() != static_cast<size_t>(progress::kGunCount)) {
    return "the shop has " + std::to_string(progress::kGunCount) + " guns, the table " +
           std::to_string(rows.size());
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].gun != static_cast<int32_t>(i + 1)) {
      return "row " + std::to_string(i + 1) + " is gun " + std::to_string(rows[i].gun) +
             ": the rows go in gun order from 1";
    }
    // notNegative has refused prices below 0 by now, so past the first row this catches a price of
    // 0.
    if (i > 0 && rows[i].price <= 0) {
      return "gun " + std::to_string(i + 1) + " has no price: only gun 1 is free";
    }
    // The two sides are equal exactly when the label is wrong: for gun 3 without one both are
    // true, for gun 1 with one both are false.
    if ((i > 0) == rows[i].priceLabel.empty()) {
      return "gun " + std::to_string(i + 1) +
             (i > 0 ? " has no priceLabel: every priced gun shows one" : " is free: no priceLabel");
    }
  }
  return "";
}

std::string notNegative(const int32_t& price) {
  return price < 0 ? "a price cannot be below 0" : "";
}

std::string named(const std::string& name) {
  return name.empty() ? "a gun needs a name" : "";
}

std::string shown(const std::string& text) {
  return text.empty() ? "a rating needs a text to show" : "";
}

TableReader<GunRow> reader() {
  TableReader<GunRow> t;
  // The value types are spelled out because the compiler cannot deduce them from a plain function
  // passed as a check. A row without priceLabel keeps the empty default, which inGunOrder then
  // judges.
  t.column<int32_t>("gun", &GunRow::gun, {}, Distinct::Yes)
      .column<std::string>("name", &GunRow::name, named, Distinct::Yes)
      .column<int32_t>("price", &GunRow::price, notNegative)
      .column<std::string>("zoom", &GunRow::zoom, shown)
      .column<std::string>("power", &GunRow::power, shown)
      .column<std::string>("capacity", &GunRow::capacity, shown)
      .column<std::string>("stability", &GunRow::stability, shown)
      .optionalColumn<std::string>("priceLabel", &GunRow::priceLabel)
      .wholeTable(inGunOrder);
  return t;
}

template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int32_t gun) {
  // A list may be shorter than the table: a gun without an element gives null, and callers test
  // for that.
  if (gun < 1 || static_cast<size_t>(gun) > list.size()) return nullptr;
  return list[static_cast<size_t>(gun - 1)].get();
}

}  // namespace

std::vector<GunRow> readGunTable(const engine::Assets& assets, const std::string& assetPath) {
  return reader().read(assets, assetPath);
}

std::vector<GunRow> parseGunTable(const std::string& text, const std::string& file) {
  return reader().parse(text, file);
}

void GunShop::describe(engine::Binding<GunShop>& b) {
  using C = GunShop;
  b.name("GunShop")
      .field("Names", &C::Names)
      .field("Prices", &C::Prices)
      .field("Offers", &C::Offers)
      .field("SelectButtons", &C::SelectButtons)
      .field("Dialogs", &C::Dialogs)
      .field("Covered", &C::Covered)
      .op("Buy", &C::Buy);
}

void GunShop::onAwake() {
  try {
    m_guns = readGunTable(world()->assets());
  } catch (const engine::FileError& e) {
    // With no table the names and prices stay as the scene has them and Buy does nothing, while
    // offers and select controls still follow the store.
    world()->log().write(e.what());
    return;
  }
  for (const GunRow& g : m_guns) {
    if (ui::Text* name = at(Names, g.gun)) name->SetText(g.name);
  }
}

void GunShop::onUpdate() {
  const store::Store& s = world()->store();
  // Until animal selection stores a choice the hunt carries gun 1.
  const int32_t stored = s.getInt(progress::keys::PlayerGuns);
  const int32_t carried = stored == 0 ? 1 : stored;
  const bool covered = dialogOpen();
  // This must come before the loop over the guns: it enables each button under a covered object
  // when no dialog is open, and the later loop then disables the select buttons of guns not owned
  // or already carried.
  for (const auto& object : Covered) {
    if (!object) continue;
    std::vector<ui::Button*> buttons;
    object->getComponentsInChildren(buttons, true);
    for (ui::Button* b : buttons) b->interactable = !covered;
  }
  for (int n = 1; n <= progress::kGunCount; ++n) {
    const bool owned = ownsGun(s, n);
    if (engine::GameObject* offer = at(Offers, n)) {
      if (offer->activeSelf() == owned) offer->setActive(!owned);
    }
    if (ui::Text* price = at(Prices, n); price && static_cast<size_t>(n) <= m_guns.size()) {
      const int32_t cost = m_guns[static_cast<size_t>(n - 1)].price;
      price->SetText(owned || cost == 0 ? "Owned" : "$" + std::to_string(cost));
    }
    if (ui::Button* select = at(SelectButtons, n)) {
      // With guns 1 and 3 owned and 3 carried, gun 1 can be selected, gun 3 reads "Carried" and
      // does not answer, and gun 2 reads "Select" but does not answer either.
      select->interactable = owned && n != carried && !covered;
      select->label = n == carried ? "Carried" : "Select";
    }
  }
}

bool GunShop::dialogOpen() const {
  return std::any_of(Dialogs.begin(), Dialogs.end(),
                     [](const auto& d) { return d && d->activeInHierarchy(); });
}

void GunShop::Buy(int32_t gun) {
  auto* menu = getComponent<MainMenu>();
  if (!menu || gun < 1 || static_cast<size_t>(gun) > m_guns.size()) return;
  const GunRow& row = m_guns[static_cast<size_t>(gun - 1)];
  // The menu takes price and gun as one string, such as "4000:2" for gun 2 at 4000.
  menu->PurchaseGun(std::to_string(row.price) + ":" + std::to_string(row.gun));
  if (menu->CashText) menu->CashText->SetText(cashLine(world()->store()));
}

}  // namespace menus
