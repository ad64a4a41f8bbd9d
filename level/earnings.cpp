#include "level/earnings.h"

#include "progress/progress_keys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace level {

namespace {

using progress::Animal;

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

// The flags a scene's set-up reads, so a level unlocks in the scene its button opens.
struct UnlockGroup {
  std::string_view scene;
  Animal animal;
  std::array<int, progress::kLevelsPerAnimal> levels;  // in the order examined; unused slots 0
};

constexpr std::array<UnlockGroup, 13> kUnlockGroups{{
    {"Level1", Animal::Wolf, {3, 4, 6, 8}},
    {"Level1", Animal::Boar, {3, 5, 6, 7}},
    {"Level2", Animal::Rabbit, {3, 5, 8}},
    {"Level2", Animal::Eagle, {5, 6, 8}},
    {"Level3", Animal::Stag, {2, 5, 8}},
    {"Level3", Animal::Duck, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Level4", Animal::Wolf, {1, 2}},
    {"Level4", Animal::Boar, {1, 2, 4, 8}},
    {"Level4", Animal::Eagle, {1, 2, 3, 4, 7}},
    {"Level5", Animal::Stag, {3, 4, 7}},
    {"Level5", Animal::Rabbit, {1, 2, 4, 6, 7}},
    {"Level6", Animal::Stag, {1, 6}},
    {"Level6", Animal::Wolf, {5, 7}},
}};

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

Earned missionEarnings(Outcome outcome, const KillCounts& kills, int32_t secondsLeft) {
  const auto rates =
      std::find_if(kEarningRates.begin(), kEarningRates.end(),
                   [outcome](const EarningRates& r) { return r.outcome == outcome; });
  const auto pay = [](int32_t count, int32_t rate) { return int64_t{count} * rate; };
  const int64_t head = pay(kills.headShots, rates->headShot);
  const int64_t other = pay(kills.bodyShots, rates->bodyShot) + pay(kills.others, rates->otherKill);
  const int64_t time = pay(secondsLeft, rates->secondLeft);
  return {clamp32(head), clamp32(other), clamp32(time), clamp32(head + other + time)};
}

int32_t cashAfter(int32_t cash, int32_t earned) {
  return clamp32(int64_t{cash} + earned);
}

void unlockLevels(store::Store& store, engine::DebugLog& log, std::string_view scene) {
  for (const UnlockGroup& group : kUnlockGroups) {
    if (group.scene != scene) continue;
    const std::string_view progressKey = progress::progressKey(group.animal);
    for (int level : group.levels) {
      if (level == 0) break;
      if (store.getInt(progress::levelFlag(group.animal, level)) != 1) continue;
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
