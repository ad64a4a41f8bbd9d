/*
 * Turns a finished mission's kills and seconds into cash, and raises the stored progress after a
 * win. Sums are worked out in 64 bits and cut to 32 at the end. Store writes go through saveInt,
 * which logs a failed save instead of passing the exception on.
 */
#include "level/earnings.h"

#include "progress/progress_keys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace level {

namespace {

struct EarningRates {
  Outcome outcome;
  int32_t headShot;
  int32_t bodyShot;
  int32_t otherKill;
  int32_t secondLeft;
};

// A lost mission pays nothing for stag kills and twice as much for the others.
constexpr std::array<EarningRates, 2> kEarningRates{{
    {Outcome::Success, 50, 25, 25, 10},
    {Outcome::Failure, 0, 0, 50, 10},
}};

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

Earned missionEarnings(Outcome outcome, const KillCounts& kills, int32_t secondsLeft) {
  // Both outcomes have a row, so the search always finds one; a new outcome needs a row before it
  // is passed here.
  const auto rates =
      std::find_if(kEarningRates.begin(), kEarningRates.end(),
                   [outcome](const EarningRates& r) { return r.outcome == outcome; });
  const auto pay = [](int32_t count, int32_t rate) { return int64_t{count} * rate; };
  const int64_t head = pay(kills.headShots, rates->headShot);
  const int64_t other = pay(kills.bodyShots, rates->bodyShot) + pay(kills.others, rates->otherKill);
  const int64_t time = pay(secondsLeft, rates->secondLeft);
  // A success with 2 head shots, 1 body shot, 3 others and 40 s left gives 100, 25 + 75 = 100, 400
  // and a total of 600.
  return {clamp32(head), clamp32(other), clamp32(time), clamp32(head + other + time)};
}

int32_t cashAfter(int32_t cash, int32_t earned) {
  return clamp32(int64_t{cash} + earned);
}

void unlockLevels(store::Store& store, engine::DebugLog& log, std::span<const UnlockGroup> groups) {
  for (const UnlockGroup& group : groups) {
    const std::string_view progressKey = progress::progressKey(group.animal);
    for (int level : group.levels) {
      if (store.getInt(progress::levelFlag(group.animal, level)) != 1) continue;
      // Read again for each level, so their order does not matter: flags on 2 and 3 raise a lower
      // key to 4 either way.
      if (store.getInt(progressKey) < level + 1) saveInt(store, log, progressKey, level + 1);
    }
  }
}

void saveInt(store::Store& store, engine::DebugLog& log, std::string_view key, int32_t value) {
  try {
    store.setInt(key, value);
  } catch (const store::StoreError& e) {
    log.write("not saved: " + std::string(key) + " = " + std::to_string(value) + ": " + e.what());
  }
}

}  // namespace level
