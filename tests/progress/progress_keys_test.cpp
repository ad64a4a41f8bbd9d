/*
 * Pins the spelling and number of the keys under which progress is stored. A key is matched by its
 * exact text, so a changed letter would miss values saved under the old one.
 */
#include "progress/progress_keys.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using progress::Animal;

// Rabbit is the odd one out, with a capital L in "RabbitLevel1" where the other five have
// "level1".
TEST(ProgressKeys, LevelFlagsKeepTheirOwnCapitals) {
  const std::pair<Animal, const char*> firstFlags[] = {
      {Animal::Stag, "Staglevel1"}, {Animal::Rabbit, "RabbitLevel1"}, {Animal::Wolf, "Wolflevel1"},
      {Animal::Boar, "Boarlevel1"}, {Animal::Eagle, "Eaglelevel1"},   {Animal::Duck, "Ducklevel1"},
  };
  for (const auto& [animal, flag] : firstFlags) EXPECT_EQ(progress::levelFlag(animal, 1), flag);
  EXPECT_EQ(progress::levelFlag(Animal::Duck, 8), "Ducklevel8");
  EXPECT_EQ(progress::progressKey(Animal::Eagle), "EagleLevelCompleted");
}

// One set collects all three families, so a key repeated within or between them leaves the size
// short. The sizes run 6 × 8 = 48, then 16 campaign flags make 64, then 24 purchase keys make 88.
TEST(ProgressKeys, TheFamiliesAreDistinctAndComplete) {
  std::set<std::string> all;
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    for (int level = 1; level <= progress::kLevelsPerAnimal; ++level) {
      all.insert(progress::levelFlag(static_cast<Animal>(a), level));
    }
  }
  EXPECT_EQ(all.size(), 48u);
  for (auto flag : progress::kCampaignSceneFlags) all.insert(std::string(flag));
  EXPECT_EQ(all.size(), 64u);  // no campaign flag repeats a level flag
  // Starts at 2, so no purchase key is asked for campaign level 1.
  for (int level = 2; level <= progress::kCampaignLevels; ++level) {
    all.insert(progress::campaignPurchaseKey(level));
  }
  EXPECT_EQ(all.size(), 88u);
  EXPECT_EQ(progress::gunKey(7), "Gun7");
  EXPECT_EQ(progress::PPKeys::CashKey, "Earnings");
}

}  // namespace
