/*
 * Drives the main menu from the persistent store, where gun ownership, the carried gun, cash and
 * sound defaults live under the progress keys. onAwake reads the links that openLink later looks
 * up; onStart seeds missing keys, then hides the locks of owned guns. A purchase and a rewarded
 * video end the same way, with a gun key set to "true" and Unlocked hiding that gun's lock.
 */
#include "menus/main_menu.h"

#include "level/ad_hooks.h"
#include "menus/menu_links.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"
#include "progress/purchase.h"

#include <charconv>

namespace menus {

namespace {

// Interstitials are offered on coming back to the menu, never in the first 20 s of the process.
constexpr double kInterstitialAfterSeconds = 20.0;

// The whole text has to be a number: from_chars stops at the first character it can't use, so the
// end check turns down "12a", and a value beyond 32 bits comes back as an error. A minus sign is
// accepted, a plus sign is not.
std::optional<int32_t> parseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

bool isGunNumber(int32_t n) {
  return n >= 1 && n <= progress::kGunCount;
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// A missing key and a stored zero read differently: the first gives "0.00", the second "0".
std::string cashLine(const store::Store& store) {
  if (!store.hasKey(progress::keys::Earnings)) return "0.00";
  return std::to_string(store.getInt(progress::keys::Earnings));
}

// "500:3:x" splits at the first colon into 500 and "3:x", and the second cut leaves 3. Without a
// further colon find returns npos, and substr then keeps the whole rest.
std::optional<Purchase> parsePurchase(std::string_view details) {
  const size_t colon = details.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = details.substr(colon + 1);
  rest = rest.substr(0, rest.find(':'));
  const auto price = parseInt(details.substr(0, colon));
  const auto gun = parseInt(rest);
  if (!price || !gun) return std::nullopt;
  return Purchase{*price, *gun};
}

bool ownsGun(const store::Store& store, int n) {
  return store.getString(progress::gunKey(n)) == "true";
}

void MainMenu::describe(engine::Binding<MainMenu>& b) {
  using C = MainMenu;
  b.name("MainMenu")
      .field("ExitMenu", &C::ExitMenu)
      .field("NotEnoughCash", &C::NotEnoughCash)
      .field("LocksList", &C::LocksList)
      .field("CashText", &C::CashText)
      .field("VideoAdGunNum", &C::VideoAdGunNum)
      .op("Play", &C::Play)
      .op("Campaign", &C::Campaign)
      .op("Classic", &C::Classic)
      .op("PlayerGuns", &C::PlayerGuns)
      .op("PurchaseGun", &C::PurchaseGun)
      .op("Unlocked", &C::Unlocked)
      .op("UnlockWithAds", &C::UnlockWithAds)
      .op("ReceiveReward", &C::ReceiveReward)
      .op("VidAds", &C::VidAds)
      .op("MoreGames", &C::MoreGames)
      .op("RateUS", &C::RateUS)
      .op("PrivacyPolicy", &C::PrivacyPolicy)
      .op("Exit", &C::Exit);
}

void MainMenu::onAwake() {
  world()->app().setSleepTimeout(engine::kSleepNever);
  try {
    // A failed read leaves the map empty, so the link buttons do nothing while the rest of the
    // menu works.
    m_links = readMenuLinks(world()->assets());
  } catch (const engine::FileError& e) {
    world()->log().write(e.what());
  }
}

void MainMenu::onStart() {
  engine::World& w = *world();
  store::Store& s = w.store();
  setShown(ExitMenu, false);
  // Gun 1's key marks a store that has been set up; without this test each visit would reset
  // bought guns to "false".
  if (!s.hasKey(progress::gunKey(1))) {
    for (int n = 1; n <= progress::kGunCount; ++n) s.setString(progress::gunKey(n), "false");
    s.setString(progress::gunKey(1), "true");
  }
  // Without these a player who never opens the classic menu would hear nothing.
  if (!s.hasKey(progress::keys::FX)) s.setInt(progress::keys::FX, 1);
  if (!s.hasKey(progress::keys::Music)) s.setInt(progress::keys::Music, 1);
  // The campaign map reaches a level without animal selection, which otherwise gives gun 1:
  // without it a new player's rifle would fire once and never again.
  if (s.getInt(progress::keys::PlayerGuns) == 0) s.setInt(progress::keys::PlayerGuns, 1);
  if (CashText) CashText->SetText(cashLine(s));
  for (int n = 1; n <= progress::kGunCount; ++n) {
    if (ownsGun(s, n)) Unlocked(n);
  }
  if (w.realtime() > kInterstitialAfterSeconds) level::adService(w).showInterstitial();
}

void MainMenu::onUpdate() {
  if (!world()->input().keyUp("Escape")) return;
  level::AdService& ads = level::adService(*world());
  // A loaded interstitial takes the key press, so the exit dialog opens only on a press that finds
  // no ad ready.
  if (ads.interstitialLoaded()) {
    ads.showInterstitial();
  } else {
    setShown(ExitMenu, true);
  }
}

void MainMenu::Play() {
  world()->requestLoad("AnimalSelection");
}

void MainMenu::Campaign() {
  world()->requestLoad("CampaignMap");
}

void MainMenu::Classic() {
  world()->requestLoad("Menu");
}

void MainMenu::PlayerGuns(int32_t gunNumber) {
  world()->store().setInt(progress::keys::PlayerGuns, gunNumber);
  world()->store().flush();
}

// A gun number outside 1..7 names no gun of the shop: the purchase stops before anything is
// stored, so no cash goes on a key nothing reads.
void MainMenu::PurchaseGun(const std::string& details) {
  engine::World& w = *world();
  const auto purchase = parsePurchase(details);
  if (!purchase || !isGunNumber(purchase->gun)) {
    w.log().write("PurchaseGun: \"" + details + "\" is not price:gun for a gun 1 to 7");
    return;
  }
  store::Store& s = w.store();
  const int32_t earnings = s.getInt(progress::keys::Earnings);
  // A balance equal to the price is enough: 500 against 500 goes through and leaves 0.
  if (earnings < purchase->price) {
    setShown(NotEnoughCash, true);
    return;
  }
  const int32_t gun = purchase->gun;
  // The new balance and the gun's key go into one call, and the lock is lifted only once that
  // reports a save, so a failed save leaves the gun shown as locked.
  const progress::PurchaseSaved kept = progress::chargeAndGrant(
      w.saveFile(), earnings - purchase->price,
      [gun](store::Store& save) { save.setString(progress::gunKey(gun), "true"); });
  if (!kept.saved) {
    w.log().write("not saved: the purchase of gun " + std::to_string(gun) + ": " + kept.why);
    return;
  }
  Unlocked(gun);
}

void MainMenu::Unlocked(int32_t gunNum) {
  // The lower bound comes before the cast, as a negative number would become a huge size_t. The
  // upper bound is the list's own length, so gun 3 hides element 2 and a shorter list is not
  // overrun.
  if (gunNum < 1 || static_cast<size_t>(gunNum) > LocksList.size()) return;
  setShown(LocksList[static_cast<size_t>(gunNum - 1)], false);
}

void MainMenu::UnlockWithAds(int32_t gunNum) {
  // Set before the video is asked for, because ReceiveReward makes no use of its argument and
  // reads the gun from here.
  VideoAdGunNum = gunNum;
  level::adService(*world()).showRewardVideo(gameObject());
}

void MainMenu::ReceiveReward(const std::string&) {
  // The initial 1000 fails this test, so a reward with no gun waiting changes nothing.
  if (!isGunNumber(VideoAdGunNum)) return;
  world()->store().setString(progress::gunKey(VideoAdGunNum), "true");
  Unlocked(VideoAdGunNum);
}

void MainMenu::VidAds() {
  level::adService(*world()).showDefaultVideo();
}

void MainMenu::MoreGames() {
  openLink("MoreGames");
}

void MainMenu::RateUS() {
  openLink("RateUS");
}

void MainMenu::PrivacyPolicy() {
  openLink("PrivacyPolicy");
}

void MainMenu::Exit() {
  world()->app().quit();
}

void MainMenu::openLink(const std::string& name) {
  const auto it = m_links.find(name);
  if (it == m_links.end()) return;
  world()->app().openUrl(it->second);
}

}  // namespace menus
