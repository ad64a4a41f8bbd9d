/*
 * Reads a set-up table from YAML in two phases. While parsing, it checks whatever the text alone
 * can show and hands each object path to the reference codec. It then queues checkResolved as a
 * fixup, which runs once the references lead to objects and can look at the objects themselves.
 * RowMarks carries the text positions into that second phase, so late errors still point at the
 * faulty entry.
 */
#include "level/setup/setup_table_codec.h"

#include "platform/engine/game_object.h"
#include "platform/ui/gui_codecs.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace engine {

namespace {

using level::SetupRow;
using level::SetupTable;

// Refuses keys outside the list, so a misspelt optional key is an error instead of silently
// leaving its default: "nigth: true" stops the load, where ignoring it would give a day scene.
void requireKeys(const YAML::Node& n, std::initializer_list<std::string_view> keys,
                 const std::string& what) {
  if (!n.IsMap()) throw LoadError(n.Mark(), what + " must be a map, found " + describeNode(n));
  for (const auto& kv : n) {
    const std::string key = kv.first.Scalar();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw LoadError(kv.first.Mark(), "unknown key \"" + key + "\" in " + what);
    }
  }
}

// A missing value has no place of its own, so the error points at the enclosing map. The result
// refers to the argument, often a temporary such as n["flag"]; callers copy the node or use it up
// within the same expression.
const YAML::Node& required(const YAML::Node& map, const YAML::Node& value, const char* key,
                           const std::string& what) {
  if (!value) throw LoadError(map.Mark(), what + " needs " + key);
  return value;
}

bool isCampaignFlag(std::string_view flag) {
  const auto& flags = progress::kCampaignSceneFlags;
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

level::Evaluation parseEvaluation(const YAML::Node& n) {
  const std::string s = scalarOf(n, "firstPerAnimal or everyRow");
  if (s == "firstPerAnimal") return level::Evaluation::FirstPerAnimal;
  if (s == "everyRow") return level::Evaluation::EveryRow;
  throw LoadError(n.Mark(), "expected firstPerAnimal or everyRow, found \"" + s + "\"");
}

// A list of object references, each path at most once, parsed into `out` (sized first: the
// fixups keep references to the elements). Returns each element's place.
std::vector<YAML::Mark> parseObjects(const YAML::Node& n, std::vector<Ref<GameObject>>& out,
                                     ParseContext& ctx, const std::string& what) {
  // An empty list is refused too, so a table always has something to switch and a row always
  // activates at least one object.
  if (!n.IsSequence() || n.size() == 0) {
    throw LoadError(n.Mark(), what + " must be a list of object paths, found " + describeNode(n));
  }
  out.clear();
  out.resize(n.size());
  std::vector<YAML::Mark> marks;
  std::vector<std::string> paths;
  for (size_t i = 0; i < n.size(); ++i) {
    const std::string path = scalarOf(n[i], "an object path");
    // Compares the paths as written, because the references may not lead to objects yet.
    if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
      throw LoadError(n[i].Mark(), "\"" + path + "\" stands twice in " + what);
    }
    paths.push_back(path);
    FieldCodec<Ref<GameObject>>::parse(n[i], out[i], ctx);
    marks.push_back(n[i].Mark());
  }
  return marks;
}

// Where each part of a row stands, for the checks that need the resolved objects.
struct RowMarks {
  // Set exactly when the row's camera reference was parsed, which is why checkResolved may
  // dereference it once it finds a camera.
  std::optional<YAML::Mark> camera;
  std::vector<YAML::Mark> active;
};

// Fills the row where it will stay, in the table's own vector, because the fixups keep references
// to its camera and its active elements.
RowMarks parseRow(const YAML::Node& n, SetupRow& row, ParseContext& ctx) {
  requireKeys(n, {"flag", "icon", "camera", "fog", "night", "unlocks", "active"}, "a set-up row");
  const YAML::Node flag = required(n, n["flag"], "a flag", "a set-up row");
  row.flag = scalarOf(flag, "a level flag");
  const bool campaign = isCampaignFlag(row.flag);
  if (!level::animalLevelOf(row.flag) && !campaign) {
    throw LoadError(flag.Mark(), "unknown flag \"" + row.flag + "\"");
  }
  const YAML::Node icon = required(n, n["icon"], "a kill icon", "a set-up row");
  FieldCodec<gui::Texture>::parse(icon, row.icon, ctx);
  // The key can be present and still name no picture, which the check for a missing key does not
  // catch.
  if (row.icon.path.empty()) throw LoadError(icon.Mark(), "a set-up row needs a kill icon");
  if (const YAML::Node fog = n["fog"]) row.fog = parseBool(fog);
  if (const YAML::Node night = n["night"]) row.night = parseBool(night);
  // Both default to false, so reaching the error means the night key was written and has a mark to
  // report.
  if (row.fog && row.night) {
    throw LoadError(n["night"].Mark(), "a set-up row is either foggy or at night, not both");
  }
  if (const YAML::Node unlocks = n["unlocks"]) row.unlocks = parseBool(unlocks);
  // unlocks defaults to true, so a campaign row that leaves the key out fails here as well. A row
  // with an animal's level flag may also say false.
  if (campaign && row.unlocks) {
    throw LoadError(flag.Mark(), "\"" + row.flag +
                                     "\" is a campaign flag and opens no level: its row needs "
                                     "unlocks: false");
  }
  RowMarks marks;
  // A camera written as null counts as none: the reference and its mark both stay empty and the
  // player is not moved.
  if (const YAML::Node camera = n["camera"]; camera && !camera.IsNull()) {
    FieldCodec<Ref<GameObject>>::parse(camera, row.camera, ctx);
    marks.camera = camera.Mark();
  }
  marks.active = parseObjects(required(n, n["active"], "active objects", "a set-up row"),
                              row.active, ctx, "the row's active objects");
  return marks;
}

bool isSwitched(const SetupTable& table, const GameObject* object) {
  return std::any_of(table.switched.begin(), table.switched.end(),
                     [&](const Ref<GameObject>& s) { return s.get() == object; });
}

// The checks between rows and the table's objects, once every reference is resolved.
void checkResolved(const SetupTable& table, const std::vector<RowMarks>& marks) {
  // marks runs parallel to the table's rows, and each entry's active marks run parallel to that
  // row's active objects, so the same indices serve both.
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const SetupRow& row = table.rows[r];
    if (const GameObject* camera = row.camera.get()) {
      if (!camera->components().empty() || camera->transform().childCount() > 0) {
        throw LoadError(*marks[r].camera,
                        "\"" + camera->path() + "\" is not a camera point (an empty marker)");
      }
      if (!table.player) {
        throw LoadError(*marks[r].camera, "a row with a camera point needs the set-up's player");
      }
    }
    for (size_t i = 0; i < row.active.size(); ++i) {
      // applySetup walks only the switched objects, so an object listed just in a row's active
      // list would never be turned on.
      if (!isSwitched(table, row.active[i].get())) {
        throw LoadError(marks[r].active[i],
                        "\"" + row.active[i]->path() + "\" is not one of the switched objects");
      }
    }
  }
}

}  // namespace

// The check queued at the end holds a reference to v, so the table must stay at its address until
// the fixups have run.
void FieldCodec<SetupTable>::parse(const YAML::Node& n, SetupTable& v, ParseContext& ctx) {
  const std::string what = "a set-up table";
  requireKeys(n, {"evaluation", "resetsTimeScale", "player", "switched", "rows"}, what);
  // Without a fixup list neither the references nor the final check could be completed, so the
  // table is refused before v is touched.
  if (!ctx.fixups) throw LoadError(n.Mark(), "a set-up table cannot be set here");
  // Starts from the defaults, so nothing from an earlier value survives for keys that the text
  // leaves out.
  v = SetupTable{};
  if (const YAML::Node e = n["evaluation"]) v.evaluation = parseEvaluation(e);
  if (const YAML::Node t = n["resetsTimeScale"]) v.resetsTimeScale = parseBool(t);
  if (const YAML::Node p = n["player"]) FieldCodec<Ref<GameObject>>::parse(p, v.player, ctx);
  parseObjects(required(n, n["switched"], "switched objects", what), v.switched, ctx,
               "the switched objects");

  const YAML::Node rows = required(n, n["rows"], "rows", what);
  if (!rows.IsSequence()) throw LoadError(rows.Mark(), "rows must be a list of set-up rows");
  // Sized once, before any row is parsed: growing the vector later would move the rows away from
  // the references that the fixups hold. An empty list is accepted and gives a table in which no
  // row ever applies.
  v.rows.resize(rows.size());
  std::vector<RowMarks> marks;
  std::map<std::string, int, std::less<>> lineOfFlag;
  for (size_t i = 0; i < rows.size(); ++i) {
    marks.push_back(parseRow(rows[i], v.rows[i], ctx));
    const auto [at, first] = lineOfFlag.emplace(v.rows[i].flag, rows[i].Mark().line + 1);
    if (!first) {
      throw LoadError(rows[i]["flag"].Mark(), "flag \"" + v.rows[i].flag +
                                                  "\" has a row already at line " +
                                                  std::to_string(at->second));
    }
  }
  // Runs after the references above: fixups run in the order they were added.
  ctx.fixups->push_back(
      [&v, marks = std::move(marks)](const ReferenceResolver&) { checkResolved(v, marks); });
}

// Gives a one-line summary, such as "firstPerAnimal, 3 switched, rows: Staglevel3 Ducklevel1". It
// is not the scene format, and parse would refuse it because it is no map.
std::string FieldCodec<SetupTable>::format(const SetupTable& v) {
  std::string out = v.evaluation == level::Evaluation::EveryRow ? "everyRow" : "firstPerAnimal";
  out += ", " + std::to_string(v.switched.size()) + " switched, rows:";
  for (const SetupRow& r : v.rows) out += " " + r.flag;
  return out;
}

}  // namespace engine
