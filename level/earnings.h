// What a finished mission is worth: the cash each kill and each second left pays, and the
// progress a win raises.
#pragma once

#include "level/setup/setup_table.h"
#include "platform/engine/debug_log.h"
#include "platform/store/store.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace level {

enum class Outcome { Success, Failure };

// The kills of one mission, as the kill counter keeps them.
struct KillCounts {
  int32_t headShots = 0;  // stags killed by a head shot
  int32_t bodyShots = 0;  // stags killed by a body shot
  int32_t others = 0;     // every other animal
};

// The lines of the outcome display, in cash units.
struct Earned {
  int32_t headBonus = 0;   // head-shot kills
  int32_t otherBonus = 0;  // body-shot and other kills
  int32_t timeBonus = 0;   // seconds left
  int32_t total = 0;
};

// What the outcome pays for `kills` with `secondsLeft` on the countdown (0 or below after it ran
// out). Sums beyond the 32-bit range stop at its ends rather than wrap.
Earned missionEarnings(Outcome outcome, const KillCounts& kills, int32_t secondsLeft);

// The cash after `earned` is added to `cash`, kept inside the 32-bit range.
int32_t cashAfter(int32_t cash, int32_t earned);

// After a win: every level of `groups` whose flag is set raises its animal's progress key to the
// level + 1, never lowering it. The groups are the running scene's set-up rows
// (sceneUnlockGroups), so a level opens in the scene its button sends it to.
void unlockLevels(store::Store& store, engine::DebugLog& log, std::span<const UnlockGroup> groups);

// Stores `value` under `key`. A store that cannot save leaves the key as it was and the reason
// goes to the log: play goes on with the values it has.
void saveInt(store::Store& store, engine::DebugLog& log, std::string_view key, int32_t value);

}  // namespace level
