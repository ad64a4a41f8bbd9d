/*
 * Draws the gun screen anew on every GUI pass and handles its paging, buying and equipping. `no`,
 * `cash` and `coinbox` tie the parts together: the paging buttons move `no`, onGUI refreshes
 * `cash` from the store, buy spends from it or sets `coinbox` when it falls short, and the next
 * pass draws either the popup or the page of gun `no`. The gun table is read in onAwake, and
 * without it no page is drawn and no gun is bought. Ownership and the equipped gun are looked up
 * in the store on each use, not cached here.
 */
#include "menus/gun_select.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/gui/design_scale.h"
#include "platform/store/store.h"
#include "platform/ui/gui_codecs.h"
#include "progress/progress_keys.h"
#include "progress/purchase.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace menus {

namespace {

constexpr float kBackDelay = 0.4f;  // scaled seconds from the back click to the indicator
constexpr const char* kBackScene = "Menu";
constexpr const char* kEquip = "EQUIP";
constexpr const char* kEquipped = "EQUIPPED";

// Does nothing for an empty reference or an object already in the wanted state, so onGUI can call
// it for every buy control on every pass.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

bool ownsGunHere(const store::Store& store, int n) {
  return n == 1 || store.getInt(progress::gunKey(n)) == 1;
}

void Gun_Select::describe(engine::Binding<Gun_Select>& b) {
  using C = Gun_Select;
  b.name("Gun_Select")
      .field("originalWidth", &C::originalWidth)
      .field("originalHeight", &C::originalHeight)
      .field("scalegui", &C::scalegui)
      .field("Gun1", &C::Gun1)
      .field("Gun2", &C::Gun2)
      .field("Gun3", &C::Gun3)
      .field("Gun4", &C::Gun4)
      .field("Gun5", &C::Gun5)
      .field("Gun6", &C::Gun6)
      .field("Gun7", &C::Gun7)
      .field("Gun8", &C::Gun8)
      .field("PresBt", &C::PresBt)
      .field("NextBt", &C::NextBt)
      .field("BuyBt", &C::BuyBt)
      .field("cashstyle", &C::cashstyle)
      .field("lblstyle", &C::lblstyle)
      .field("Descriptionstyle", &C::Descriptionstyle)
      .field("DescriptionTextstyle", &C::DescriptionTextstyle)
      .field("equipStyle", &C::equipStyle)
      .field("equipedStyle", &C::equipedStyle)
      .field("priceStyle", &C::priceStyle)
      .field("closestyle", &C::closestyle)
      .field("inappbox", &C::inappbox)
      .field("no", &C::no)
      .field("cash", &C::cash)
      .field("money", &C::money)
      .field("coinbox", &C::coinbox)
      .field("weaponEquipSound", &C::weaponEquipSound)
      .field("buttonSound", &C::buttonSound)
      .op("NextBtn", &C::NextBtn)
      .op("PresBtn", &C::PresBtn)
      .op("GunTow", &C::GunTow)
      .op("GunThree", &C::GunThree)
      .op("GunFour", &C::GunFour)
      .op("GunFive", &C::GunFive)
      .op("GunSix", &C::GunSix)
      .op("GunSeven", &C::GunSeven)
      .op("BackToMenu", &C::BackToMenu);
}

void Gun_Select::onAwake() {
  try {
    // A table that fails to load is logged and leaves m_guns empty: buy then stops after the click
    // sound, and drawPage returns at its first line.
    m_guns = readGunTable(world()->assets());
  } catch (const engine::FileError& e) {
    world()->log().write(e.what());
  }
}

void Gun_Select::onStart() {
  engine::World& w = *world();
  // An absent key reads as 0, so gun 1 is stored as the equipped gun and its page shows EQUIPPED
  // from the start.
  if (w.store().getInt(progress::keys::Gun) == 0) w.store().setInt(progress::keys::Gun, 1);
  // Both are bound fields, so whatever the scene gave them is replaced: the screen opens on page 1
  // without the popup.
  coinbox = false;
  no = 1;
}

// ---------------------------------------------------------------- buttons

void Gun_Select::NextBtn() {
  playSound(buttonSound);
  no += 1;
  // `no` has moved already: coming from page 6 it is 7, the last page, and Next disappears; coming
  // from page 1 it is 2, and Previous returns. Hiding the buttons is what stops the paging at
  // either end.
  if (no > 6) {
    setShown(NextBt, false);
  } else if (no > 0) {
    setShown(PresBt, true);
  }
}

void Gun_Select::PresBtn() {
  playSound(buttonSound);
  no -= 1;
  // From page 2 `no` is now 1 and Previous disappears; from page 7 it is 6 and Next returns.
  if (no <= 1) {
    setShown(PresBt, false);
  } else if (no <= 7) {
    setShown(NextBt, true);
  }
}

void Gun_Select::GunTow() {
  buy(2);
}
void Gun_Select::GunThree() {
  buy(3);
}
void Gun_Select::GunFour() {
  buy(4);
}
void Gun_Select::GunFive() {
  buy(5);
}
void Gun_Select::GunSix() {
  buy(6);
}
void Gun_Select::GunSeven() {
  buy(7);
}

// Charges the cash the last GUI pass read. `cash` then follows the purchase, so a second buy
// before the next pass cannot spend the same cash again.
void Gun_Select::buy(int gun) {
  playSound(buttonSound);
  if (static_cast<size_t>(gun) > m_guns.size()) return;
  const int32_t price = m_guns[static_cast<size_t>(gun - 1)].price;
  // Cash equal to the price is enough: 4000 for a gun of 4000 leaves 0.
  if (cash < price) {
    coinbox = true;
    return;
  }
  engine::World& w = *world();
  // The call is given the balance to be left, not the price: with 5000 in cash and a price of 4000
  // it gets 1000, along with the function that marks the gun as owned. When the save fails, `cash`
  // and `money` keep their values.
  const progress::PurchaseSaved kept = progress::chargeAndGrant(
      w.saveFile(), cash - price, [gun](store::Store& s) { s.setInt(progress::gunKey(gun), 1); });
  if (!kept.saved) {
    w.log().write("not saved: the purchase of gun " + std::to_string(gun) + ": " + kept.why);
    return;
  }
  money = cash - price;
  cash = money;
}

void Gun_Select::BackToMenu() {
  startRoutine(leaveForMenu());
}

engine::Routine Gun_Select::leaveForMenu() {
  playSound(buttonSound);
  co_await engine::WaitForSeconds{kBackDelay};
  engine::World& w = *world();
  w.app().setIndicatorStyle(engine::IndicatorStyle::Small);
  w.app().startIndicator();
  w.requestLoad(kBackScene);
}

// ---------------------------------------------------------------- the GUI pass

void Gun_Select::onGUI() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  cash = w.store().getInt(progress::keys::Earnings);
  const gui::DesignScale design(g, w.app().screenSize(), {originalWidth, originalHeight});
  scalegui = design.scale();

  // All rects are in design units. At the default 1024 by 768 the four rating captions start at x
  // = 512 - 400 = 112 and y = 364, 404, 444 and 484; drawPage puts the values at the same heights,
  // so the two must be moved together.
  const float W = originalWidth;
  const float H = originalHeight;
  g.label({W - 750, 130, 200, 90}, std::to_string(cash), cashstyle);
  g.label({W / 2 - 400, H / 2 - 20, 100, 50}, "Zoom : ", Descriptionstyle);
  g.label({W / 2 - 400, H / 2 + 20, 100, 50}, "Power : ", Descriptionstyle);
  g.label({W / 2 - 400, H / 2 + 60, 100, 50}, "Capacity : ", Descriptionstyle);
  g.label({W / 2 - 400, H / 2 + 100, 100, 50}, "Stability : ", Descriptionstyle);
  // The popup takes the place of the page, so no equip button is drawn under it; the rifles stay
  // as the last drawn page left them.
  if (coinbox) {
    drawPopup();
  } else {
    drawPage();
  }
  // Runs with the popup open too. The control of a gun just bought disappears here on the next
  // pass, and element 0 stays hidden because gun 1 is always owned.
  for (size_t k = 0; k < BuyBt.size(); ++k) {
    setShown(BuyBt[k], !ownsGunHere(w.store(), static_cast<int>(k + 1)));
  }
}

void Gun_Select::drawPage() {
  if (no < 1 || no > progress::kGunCount || static_cast<size_t>(no) > m_guns.size()) return;
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const GunRow& gun = m_guns[static_cast<size_t>(no - 1)];
  const float W = originalWidth;
  const float H = originalHeight;
  g.label({W / 2 + 145, H / 2 - 230, 150, 100}, gun.name, lblstyle);
  g.label({W / 2 - 290, H / 2 - 20, 100, 50}, gun.zoom, DescriptionTextstyle);
  g.label({W / 2 - 290, H / 2 + 20, 100, 50}, gun.power, DescriptionTextstyle);
  g.label({W / 2 - 290, H / 2 + 60, 100, 50}, gun.capacity, DescriptionTextstyle);
  g.label({W / 2 - 290, H / 2 + 100, 100, 50}, gun.stability, DescriptionTextstyle);
  // Goes to 8, one past the last page, so that the eighth model matches no page and is switched
  // off on each of them.
  for (int n = 1; n <= 8; ++n) {
    if (engine::GameObject* m = model(n); m && m->activeSelf() != (n == no)) m->setActive(n == no);
  }
  const bool owned = ownsGunHere(w.store(), no);
  const gui::Rect control{W / 2 - 116, H - 150, 232, 68};
  // Three cases: the equipped gun gets a button whose click is ignored, another owned gun gets one
  // that equips it, and a gun not owned gets only its price, since buying goes through the BuyBt
  // controls.
  if (owned && w.store().getInt(progress::keys::Gun) == no) {
    g.button(control, kEquipped, equipedStyle);
  } else if (owned) {
    if (g.button(control, kEquip, equipStyle)) {
      w.store().setInt(progress::keys::Gun, no);
      playSound(weaponEquipSound);
    }
  } else {
    g.label({W / 2 - 116, H - 155, 232, 68}, gun.priceLabel, priceStyle);
  }
}

void Gun_Select::drawPopup() {
  gui::Context& g = world()->gui();
  const float W = originalWidth;
  const float H = originalHeight;
  g.drawTexture({W / 2 - 275, H / 2 - 162, 550, 324}, inappbox);
  if (g.button({W / 2 + 230, H / 2 - 190, 80, 80}, "", closestyle)) {
    playSound(buttonSound);
    coinbox = false;
  }
}

// ---------------------------------------------------------------- helpers

void Gun_Select::playSound(const engine::SoundAsset& clip) {
  // Only a stored FX of exactly 1 lets sounds play, so an absent key means silence, as does an
  // object without an audio source.
  if (world()->store().getInt(progress::keys::FX) != 1) return;
  if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(clip);
}

engine::GameObject* Gun_Select::model(int gun) const {
  const engine::Ref<engine::GameObject>* models[] = {&Gun1, &Gun2, &Gun3, &Gun4,
                                                     &Gun5, &Gun6, &Gun7, &Gun8};
  return gun >= 1 && gun <= 8 ? models[gun - 1]->get() : nullptr;
}

}  // namespace menus
