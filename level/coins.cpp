#include "level/coins.h"

#include "level/earnings.h"
#include "platform/engine/world.h"
#include "progress/progress_keys.h"

namespace level {

namespace {
constexpr int32_t kStartingPurse = 600;
}

int32_t Coins::earning = 0;

// Cash at exactly 0 counts as none, so a player who spent everything gets the purse again.
// `earning` catches up in the first frame.
void Coins::onAwake() {
  engine::World& w = *world();
  const int32_t stored = w.store().getInt(progress::keys::Earnings);
  if (stored == 0) {
    saveInt(w.store(), w.log(), progress::keys::Earnings, kStartingPurse);
  } else {
    earning = stored;
  }
}

void Coins::onUpdate() {
  earning = world()->store().getInt(progress::keys::Earnings);
}

}  // namespace level
