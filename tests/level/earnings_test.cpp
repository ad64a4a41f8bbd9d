// What a finished mission pays and which levels a win opens, without a scene.
#include "level/earnings.h"

#include "platform/engine/debug_log.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"
#include "tests/level/level_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using level::Earned;
using level::KillCounts;
using level::Outcome;

// Tests the arithmetic and the saving behind a mission's end by calling the level functions
// directly, without a world or frames. Pay is worked out from the outcome, the kills and the
// seconds left, then added to the cash, and both steps stop at the integer limits held in these
// two constants. The unlock tests set won-level flags in a memory store, run unlockLevels with one
// level's groups and read the progress keys back. The last test covers a write that the store
// refuses.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct EarningsCase {
  const char* name;
  Outcome outcome;
  KillCounts kills;
  int32_t secondsLeft;
  Earned expected;
};

TEST(MissionEarnings, PayPerKillAndPerSecondLeft) {
  // Kills are given as head shots, body shots and other animals. A win pays 50 per head shot and
  // 25 for each of the rest, so {2, 3, 4} gives 100 and 7 × 25 = 175. A loss pays 50 per other
  // animal and nothing for the shots. Each second left adds 10 either way, and 12 s make 120.
  const EarningsCase cases[] = {
      {"two stags with 7 s left", Outcome::Success, {1, 1, 0}, 7, {50, 25, 70, 145}},
      {"three rabbits, target met at 0 s", Outcome::Success, {0, 0, 3}, 0, {0, 75, 0, 75}},
      {"a mixed bag", Outcome::Success, {2, 3, 4}, 12, {100, 175, 120, 395}},
      {"time out, two rabbits", Outcome::Failure, {0, 0, 2}, 0, {0, 100, 0, 100}},
      {"health out with 12 s left, one wolf", Outcome::Failure, {0, 0, 1}, 12, {0, 50, 120, 170}},
      {"stag kills earn nothing when lost", Outcome::Failure, {2, 1, 0}, 5, {0, 0, 50, 50}},
      {"seconds below zero cost", Outcome::Failure, {0, 0, 1}, -1, {0, 50, -10, 40}},
      {"huge counts stop at the top",
       Outcome::Success,
       {kMax, kMax, 0},
       kMax,
       {kMax, kMax, kMax, kMax}},
      {"huge negative seconds stop at the bottom",
       Outcome::Failure,
       {0, 0, 0},
       kMin,
       {0, 0, kMin, kMin}},
  };
  for (const EarningsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Earned e = level::missionEarnings(c.outcome, c.kills, c.secondsLeft);
    EXPECT_EQ(e.headBonus, c.expected.headBonus);
    EXPECT_EQ(e.otherBonus, c.expected.otherBonus);
    EXPECT_EQ(e.timeBonus, c.expected.timeBonus);
    EXPECT_EQ(e.total, c.expected.total);
  }
}

TEST(MissionEarnings, CashAfterStaysInsideTheIntegerRange) {
  EXPECT_EQ(level::cashAfter(1000, 145), 1145);
  EXPECT_EQ(level::cashAfter(600, -10), 590);
  // A plain sum would pass the largest value by 140, so the result is held at the limit; the next
  // line does the same at the lower end.
  EXPECT_EQ(level::cashAfter(kMax - 5, 145), kMax);
  EXPECT_EQ(level::cashAfter(kMin + 5, -145), kMin);
}

// The groups of "Level2" as its set-up rows give them (tests/level_setup checks every scene's).
const std::vector<level::UnlockGroup>& level2Groups() {
  // Built on the first call and then shared by reference. Only these two animals can advance
  // through it, and only by the listed levels.
  static const std::vector<level::UnlockGroup> groups{
      {progress::Animal::Rabbit, {3, 5, 8}},
      {progress::Animal::Eagle, {5, 6, 8}},
  };
  return groups;
}

TEST(UnlockLevels, EachFlagOfAGroupRaisesItsAnimalAndNoOther) {
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    const auto animal = static_cast<progress::Animal>(a);
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      SCOPED_TRACE(progress::levelFlag(animal, n));
      store::MemoryStore store;
      engine::DebugLog log;
      store.setInt(progress::levelFlag(animal, n), 1);
      level::unlockLevels(store, log, level2Groups());
      // The expectation is worked out from the groups themselves: rabbit level 5 is listed and
      // gives 6, while rabbit level 4 is not and leaves the progress at 0.
      bool inGroup = false;
      for (const level::UnlockGroup& g : level2Groups()) {
        inGroup =
            inGroup || (g.animal == animal && std::count(g.levels.begin(), g.levels.end(), n));
      }
      EXPECT_EQ(store.getInt(progress::progressKey(animal)), inGroup ? n + 1 : 0);
      for (int other = 0; other < progress::kAnimalCount; ++other) {
        if (other == a) continue;
        // Asking for the key, not its value, also catches a stray write of 0, which getInt would
        // report just like a missing key.
        EXPECT_FALSE(store.hasKey(progress::progressKey(static_cast<progress::Animal>(other))));
      }
    }
  }
}

TEST(UnlockLevels, NoGroupsUnlockNothing) {
  store::MemoryStore store;
  engine::DebugLog log;
  // This flag would raise the rabbit progress to 6 if its group were passed, so the empty list is
  // what prevents it.
  store.setInt("RabbitLevel5", 1);
  level::unlockLevels(store, log, {});
  EXPECT_FALSE(store.hasKey("RabbitLevelCompleted"));
}

TEST(UnlockLevels, ProgressNeverDecreases) {
  struct Case {
    int stored;
    int expected;
  };
  // "RabbitLevel5" won in "Level2": 3 becomes 6; 6 and above stay.
  for (const Case c : {Case{0, 6}, Case{3, 6}, Case{5, 6}, Case{6, 6}, Case{8, 8}, Case{9, 9}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    store::MemoryStore store;
    engine::DebugLog log;
    store.setInt("RabbitLevel5", 1);
    store.setInt("RabbitLevelCompleted", c.stored);
    level::unlockLevels(store, log, level2Groups());
    EXPECT_EQ(store.getInt("RabbitLevelCompleted"), c.expected);
  }
}

TEST(UnlockLevels, EveryFlagOfTheGroupIsExamined) {
  store::MemoryStore store;
  engine::DebugLog log;
  store.setInt("RabbitLevel3", 1);
  // Level 5 is left unset between 3 and 8. Stopping at the first set flag would give 4, and
  // stopping at the gap would too; the highest set flag, 8, gives 9.
  store.setInt("RabbitLevel8", 1);
  // The eagle flag is spelled with a small "level", unlike the rabbit's, and must match the key
  // that unlockLevels reads.
  store.setInt("Eaglelevel6", 1);
  level::unlockLevels(store, log, level2Groups());
  EXPECT_EQ(store.getInt("RabbitLevelCompleted"), 9);
  EXPECT_EQ(store.getInt("EagleLevelCompleted"), 7);
}

TEST(UnlockLevels, OnlyTheValueOneCountsAsSet) {
  store::MemoryStore store;
  engine::DebugLog log;
  // Neither another number nor the text "1" opens a level; the flag has to be the integer 1.
  store.setInt("RabbitLevel3", 2);
  store.setString("RabbitLevel5", "1");
  level::unlockLevels(store, log, level2Groups());
  EXPECT_FALSE(store.hasKey("RabbitLevelCompleted"));
}

TEST(SaveInt, AStoreThatCannotSaveIsLoggedAndKeepsItsValue) {
  leveltest::RefusingStore store;
  engine::DebugLog log;
  // The first amount has to be written before the key is put among the refused ones, or there
  // would be no old value to keep.
  store.setInt("Earnings", 600);
  store.refused.insert("Earnings");
  level::saveInt(store, log, "Earnings", 745);
  EXPECT_EQ(store.getInt("Earnings"), 600);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "not saved: Earnings = 745: progress.db: disk full");
}

}  // namespace
