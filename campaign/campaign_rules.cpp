/*
 * Holds the map's decisions apart from its drawing: thresholds on the stored progress, ownership
 * by purchase key, the purchase itself and the hand-over to a level scene. It keeps no state;
 * everything is read from or written to the store, the play state and the world passed in.
 */
#include "campaign/campaign_rules.h"

#include "level/play_state.h"
#include "menus/level_buttons.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"
#include "progress/purchase.h"

namespace campaign {

namespace {

// The first progress value of each page after the first.
constexpr int32_t kSecondPage = 7;
constexpr int32_t kThirdPage = 17;
constexpr int32_t kFourthPage = 22;

}  // namespace

// Progress 7 shows levels 1 to 6, because level 7 needs 8.
bool levelShown(int number, int32_t completedlevels) {
  return number == 1 || completedlevels > number;
}

int mapPage(int32_t completedlevels) {
  // Tested from the highest threshold down: in rising order a progress of 22 would already stop at
  // page 2.
  if (completedlevels >= kFourthPage) return 4;
  if (completedlevels >= kThirdPage) return 3;
  if (completedlevels >= kSecondPage) return 2;
  return 1;
}

bool levelOwned(const store::Store& store, int number) {
  return number == 1 || store.getInt(progress::campaignPurchaseKey(number)) == 1;
}

Purchase buyLevel(store::Store& save, const CampaignLevel& level, std::string* why) {
  const int32_t cash = save.getInt(progress::keys::Earnings);
  // With a price of 500, cash of 500 is refused and 501 leaves 1, so a purchase never brings the
  // balance to 0 or below.
  if (cash <= level.price) return Purchase::Refused;
  const progress::PurchaseSaved kept = progress::chargeAndGrant(
      save, cash - level.price,
      [&level](store::Store& s) { s.setInt(progress::campaignPurchaseKey(level.number), 1); });
  if (kept.saved) return Purchase::Bought;
  if (why) *why = kept.why;
  return Purchase::NotSaved;
}

void startLevel(engine::World& world, std::span<const CampaignLevel> levels,
                const CampaignLevel& level, int32_t timeLimit) {
  world.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  world.app().startIndicator();
  store::Store& store = world.store();
  // Has to come before the loop, as it would also wipe the flag just set to 1.
  menus::clearLevelFlags(store);
  for (const std::string& flag : flagGroup(levels, level.scene)) {
    store.setInt(flag, flag == level.flag ? 1 : 0);
  }
  level::PlayState& play = level::playState(world);
  play.totalanimals = level.kills;
  play.time_Limit = timeLimit;
  play.Reward = level.reward;
  play.hint = level.hint;
  play.campaignLevel = level.number;
  world.requestLoad(level.scene);
}

}  // namespace campaign
