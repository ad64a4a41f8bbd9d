#include "level/coins.h"

#include "level/earnings.h"
#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "progress/progress_keys.h"

namespace level {

namespace {
constexpr int32_t kStartingPurse = 600;
}

void Coins::describe(engine::Binding<Coins>& b) {
  b.name("Coins").staticField("earning", &PlayState::earning);
}

// Cash at exactly 0 counts as none, so a player who spent everything gets the purse again.
// `earning` catches up in the first frame.
void Coins::onAwake() {
  engine::World& w = *world();
  const int32_t stored = w.store().getInt(progress::keys::Earnings);
  if (stored == 0) {
    saveInt(w.store(), w.log(), progress::keys::Earnings, kStartingPurse);
  } else {
    playState(w).earning = stored;
  }
}

void Coins::onUpdate() {
  playState(*world()).earning = world()->store().getInt(progress::keys::Earnings);
}

}  // namespace level
