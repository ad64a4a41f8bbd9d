/*
 * Decides which rows apply and which switched fields a row activates, without touching the world
 * or the store. The caller supplies the flag test, and the returned row pointers refer into the
 * rules' own rows, which must outlive them.
 */
#include "level/setup/setup_rules.h"

#include <algorithm>

namespace level {

std::string flagOf(const SetupRow& row) {
  return progress::levelFlag(row.animal, row.level);
}

std::vector<const SetupRow*> rowsToApply(const SetupRules& rules,
                                         const std::function<bool(const SetupRow&)>& flagSet) {
  std::vector<const SetupRow*> out;
  const SetupRow* previous = nullptr;
  bool groupTaken = false;
  for (const SetupRow& r : rules.rows) {
    // A group is a stretch of adjacent rows with the same animal. With Duck 1, Duck 2 and Stag 2
    // all set, FirstPerGroup gives Duck 1 and Stag 2, while EveryRow gives all three.
    if (!previous || previous->animal != r.animal) groupTaken = false;
    previous = &r;
    if (rules.evaluation == Evaluation::FirstPerGroup && groupTaken) continue;
    if (!flagSet(r)) continue;
    out.push_back(&r);
    groupTaken = true;
  }
  return out;
}

std::vector<bool> activation(const SetupRow& row, std::span<const std::string_view> switchedNames) {
  std::vector<bool> out(switchedNames.size(), false);
  auto position = [&](std::string_view name) {
    return static_cast<size_t>(std::find(switchedNames.begin(), switchedNames.end(), name) -
                               switchedNames.begin());
  };
  for (const FieldRun& run : row.active) {
    if (run.first.empty()) continue;
    const size_t first = position(run.first);
    const size_t last = run.last.empty() ? first : position(run.last);
    // A name not found has position out.size(), so the bound check matters: an unknown first name
    // activates nothing, and an unknown last name fills to the end. A last name placed before the
    // first also activates nothing.
    for (size_t i = first; i <= last && i < out.size(); ++i) out[i] = true;
  }
  return out;
}

}  // namespace level
