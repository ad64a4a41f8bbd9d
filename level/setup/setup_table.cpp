/*
 * Picks the rows of a set-up table that apply and derives from the same rows which levels a win
 * examines. Both walks turn a row's stored flag back into an animal and a level number through
 * animalLevelOf, and both keep the table's row order. No scene object is touched here; the caller
 * supplies the test for whether a row's flag is set.
 */
#include "level/setup/setup_table.h"

#include <algorithm>

namespace level {

std::optional<AnimalLevel> animalLevelOf(std::string_view flag) {
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    const auto animal = static_cast<progress::Animal>(a);
    for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
      if (progress::levelFlag(animal, n) == flag) return AnimalLevel{animal, n};
    }
  }
  return std::nullopt;
}

namespace {

// The group a row belongs to under Evaluation::FirstPerAnimal: its animal, or its own flag.
bool sameGroup(const SetupRow& a, const SetupRow& b) {
  const std::optional<AnimalLevel> x = animalLevelOf(a.flag);
  const std::optional<AnimalLevel> y = animalLevelOf(b.flag);
  if (x && y) return x->animal == y->animal;
  return !x && !y && a.flag == b.flag;
}

}  // namespace

std::vector<const SetupRow*> rowsToApply(const SetupTable& table,
                                         const std::function<bool(const SetupRow&)>& flagSet) {
  std::vector<const SetupRow*> out;
  const SetupRow* previous = nullptr;
  bool groupTaken = false;
  for (const SetupRow& r : table.rows) {
    // Groups are runs of neighbouring rows, so previous moves on even past a skipped row. With
    // rows for stag 3, stag 4 and rabbit 1 and all three flags set, FirstPerAnimal yields stag 3
    // and rabbit 1.
    if (!previous || !sameGroup(*previous, r)) groupTaken = false;
    previous = &r;
    if (table.evaluation == Evaluation::FirstPerAnimal && groupTaken) continue;
    if (!flagSet(r)) continue;
    // The pointers lead into table.rows and hold only while that vector is unchanged.
    out.push_back(&r);
    groupTaken = true;
  }
  return out;
}

std::vector<UnlockGroup> unlockGroups(const SetupTable& table) {
  std::vector<UnlockGroup> groups;
  for (const SetupRow& r : table.rows) {
    const std::optional<AnimalLevel> level = animalLevelOf(r.flag);
    if (!r.unlocks || !level) continue;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const UnlockGroup& g) { return g.animal == level->animal; });
    if (group == groups.end()) group = groups.insert(groups.end(), UnlockGroup{level->animal, {}});
    group->levels.push_back(level->level);
  }
  return groups;
}

}  // namespace level
