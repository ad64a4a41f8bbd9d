// A level scene's set-up as data. Each scene has one set-up component whose fields name the
// pre-placed objects it switches (animals, and scenery switched with them), the camera points and
// the player; its rows say, per level flag, which of those objects play, where the player stands
// and whether the fog comes on. When the scene starts the component applies the rows whose flag
// is 1 (see SceneSetupComponent).
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "progress/progress_keys.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace level {

enum class FieldRole {
  Switched,     // activated or deactivated by every row that applies
  CameraPoint,  // an empty marker whose position and rotation the player takes
  Player,       // the player's root object
};

// One object field of a set-up component, named as scenes write it.
template <class C>
struct SetupField {
  std::string_view name;
  FieldRole role;
  engine::Ref<engine::GameObject> C::*member;
};

// The switched fields from `first` to `last` in field order; `last` empty for `first` alone.
struct FieldRun {
  std::string_view first;
  std::string_view last;
};

inline constexpr size_t kMaxRunsPerRow = 4;

struct SetupRow {
  progress::Animal animal;
  int level = 1;                                  // 1..8, with the animal naming the level flag
  std::string_view cameraPoint;                   // "" when the row leaves the player where it is
  bool fog = false;                               // turn the fog on and set kFogAmbient
  std::array<FieldRun, kMaxRunsPerRow> active{};  // unused runs have an empty `first`
};

enum class Evaluation {
  // Consecutive rows of one animal form a group; only the first row of a group whose flag is set
  // applies, and a later group's row overrides an earlier one's.
  FirstPerGroup,
  // Every row whose flag is set applies, in table order; a later one overrides an earlier one.
  EveryRow,
};

struct SetupRules {
  Evaluation evaluation = Evaluation::FirstPerGroup;
  bool resetsTimeScale = false;  // time scale 1 when the scene starts, before any row
  std::span<const SetupRow> rows;
};

// The ambient light that the fog rows set.
inline constexpr engine::Color kFogAmbient{0.64f, 0.665f, 0.687f, 1.0f};

enum class Fog { On };

constexpr FieldRun run(std::string_view first, std::string_view last = {}) {
  return {first, last};
}

constexpr SetupRow row(progress::Animal animal, int level, std::string_view cameraPoint,
                       std::initializer_list<FieldRun> active) {
  SetupRow r{animal, level, cameraPoint, false, {}};
  size_t i = 0;
  for (const FieldRun& f : active) r.active[i++] = f;
  return r;
}
constexpr SetupRow row(progress::Animal animal, int level, std::initializer_list<FieldRun> active) {
  return row(animal, level, std::string_view{}, active);
}
constexpr SetupRow row(progress::Animal animal, int level, Fog,
                       std::initializer_list<FieldRun> active) {
  SetupRow r = row(animal, level, std::string_view{}, active);
  r.fog = true;
  return r;
}

// The stored flag of the row: "Wolflevel3", "RabbitLevel5"...
std::string flagOf(const SetupRow& row);

// The rows that apply, in the order they are applied, given which rows' flags are set.
std::vector<const SetupRow*> rowsToApply(const SetupRules& rules,
                                         const std::function<bool(const SetupRow&)>& flagSet);

// For each switched field, in field order, whether `row` activates it.
std::vector<bool> activation(const SetupRow& row, std::span<const std::string_view> switchedNames);

namespace detail {

template <class C>
constexpr int indexOf(std::span<const SetupField<C>> fields, std::string_view name,
                      FieldRole role) {
  int index = 0;
  for (const SetupField<C>& f : fields) {
    if (f.role != role) continue;
    if (f.name == name) return index;
    ++index;
  }
  return -1;
}

}  // namespace detail

// Whether every row names only fields of the table: each run from a switched field to a later
// one, each camera point one of the camera fields, with a player field when rows move the
// player; and no flag twice. Checked at compile time by each component.
template <class C>
constexpr bool validRows(std::span<const SetupField<C>> fields, std::span<const SetupRow> rows) {
  bool hasPlayer = false;
  for (const SetupField<C>& f : fields) hasPlayer = hasPlayer || f.role == FieldRole::Player;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SetupRow& r = rows[i];
    if (r.level < 1 || r.level > progress::kLevelsPerAnimal) return false;
    for (size_t j = 0; j < i; ++j) {
      if (rows[j].animal == r.animal && rows[j].level == r.level) return false;
    }
    if (!r.cameraPoint.empty() &&
        (!hasPlayer || detail::indexOf(fields, r.cameraPoint, FieldRole::CameraPoint) < 0)) {
      return false;
    }
    if (r.active[0].first.empty()) return false;
    for (const FieldRun& run : r.active) {
      if (run.first.empty()) continue;
      const int first = detail::indexOf(fields, run.first, FieldRole::Switched);
      const int last =
          run.last.empty() ? first : detail::indexOf(fields, run.last, FieldRole::Switched);
      if (first < 0 || last < first) return false;
    }
  }
  return true;
}

}  // namespace level
