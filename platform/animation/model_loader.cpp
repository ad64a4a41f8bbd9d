/*
 * Turns YAML model text into a Model: a rig of parts plus the clips that move it. loadModel and
 * parseModel both end in parseModelIn, which parses the text and hands the root node to a Reader.
 * The Reader walks the tree downwards, from parts to clips to tracks to keyframes, and each step
 * checks its values before storing them. Order matters: the rig must be complete before a track
 * can look up its part, and a clip's length must be known before its key times are checked. The
 * first mistake throws ModelError and no partial model is returned.
 */
#include "platform/animation/model_loader.h"

#include "platform/engine/yaml_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <yaml-cpp/yaml.h>

// Sections: the reader's helpers for scalars and maps, parts, clips, the entry points.

namespace anim {
namespace {

std::string inQuotes(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Stream output keeps messages short: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string formatNumber(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

const std::string kUnquotedColorHint =
    " (quote a \"#rrggbb\" colour: YAML reads an unquoted # as the start of a comment)";

// Holds no parsing state beyond the name used in messages and the folder for shared tracks; the
// model being built is passed from method to method. `source` is a view, so the string behind it
// must outlive the Reader.
class Reader {
 public:
  // `folder` is where the model file lies, where its shared tracks are looked up; none for
  // model text that was not read from a file.
  explicit Reader(std::string_view source, std::optional<std::filesystem::path> folder = {})
      : source(source), folder(std::move(folder)) {}

  // Never returns, which lets readShapeKind and readWrap end in a call to it without a return
  // value.
  [[noreturn]] void fail(const YAML::Mark& mark, const std::string& message) const {
    std::string text(source);
    if (!mark.is_null()) {
      text += ":" + std::to_string(mark.line + 1) + ":" + std::to_string(mark.column + 1);
    }
    throw ModelError(text + ": " + message);
  }

  Model readModel(const YAML::Node& root) {
    if (!root.IsMap()) fail(root.Mark(), "expected a map with 'parts' and 'clips'");
    Model model;
    // The clips node is kept aside and read after the loop, because a file may list `clips` before
    // `parts` and the tracks need the finished rig to resolve part names.
    std::optional<YAML::Node> clips;
    bool hasParts = false;
    forEachEntry(root, {"parts", "clips"}, "the model",
                 [&](const YAML::Node& keyNode, const YAML::Node& value) {
                   const std::string& key = keyNode.Scalar();
                   if (key == "parts") {
                     readParts(value, model.rig);
                     hasParts = true;
                   } else {
                     // The key list passed above has already rejected other names, so the last
                     // branch can go untested. A key added to such a list needs its own branch, or
                     // its value is read here as another key's; the other readers that end in a
                     // plain `else` depend on this too.
                     clips.emplace(value);
                   }
                 });
    if (!hasParts) fail(root.Mark(), "missing key 'parts'");
    if (clips) readClips(*clips, model);
    return model;
  }

 private:
  // Calls visit(keyNode, value) for each entry of a map, rejecting, when `keys` is not empty, a
  // key not in it (a key given twice never gets here: the text is read strictly).
  template <typename Visit>
  void forEachEntry(const YAML::Node& map, std::initializer_list<std::string_view> keys,
                    std::string_view what, Visit visit) {
    if (!map.IsMap()) fail(map.Mark(), "expected a map for " + std::string(what));
    for (const auto& entry : map) {
      const YAML::Node& keyNode = entry.first;
      if (!keyNode.IsScalar())
        fail(keyNode.Mark(), "expected a name as key in " + std::string(what));
      const std::string& key = keyNode.Scalar();
      if (keys.size() > 0 && std::find(keys.begin(), keys.end(), key) == keys.end()) {
        std::string known;
        for (std::string_view k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
        fail(keyNode.Mark(), "unknown key " + inQuotes(key) + " in " + std::string(what) +
                                 " (known: " + known + ")");
      }
      // yaml-cpp marks an empty value at the next token, often lines later, so point at the key.
      if (entry.second.IsNull()) {
        fail(keyNode.Mark(), "no value for " + inQuotes(key) +
                                 (key == "color" ? kUnquotedColorHint : std::string()));
      }
      visit(keyNode, entry.second);
    }
  }

  std::string readName(const YAML::Node& node, std::string_view what) {
    if (!node.IsScalar() || node.Scalar().empty()) {
      fail(node.Mark(), "expected a name for " + std::string(what));
    }
    return node.Scalar();
  }

  float readNumber(const YAML::Node& node, std::string_view what) {
    float value = 0.0f;
    // The decoder also accepts YAML's .inf and .nan, so the finite test is what keeps them out.
    // Later range checks rely on it, since a NaN would pass tests such as `time < 0 || time >
    // length`.
    if (!node.IsScalar() || !YAML::convert<float>::decode(node, value) || !std::isfinite(value)) {
      fail(node.Mark(), "expected a number for " + std::string(what));
    }
    return value;
  }

  glm::vec3 readVec3(const YAML::Node& node, std::string_view what) {
    if (!node.IsSequence() || node.size() != 3) {
      fail(node.Mark(), "expected [x, y, z] for " + std::string(what));
    }
    return {readNumber(node[0], what), readNumber(node[1], what), readNumber(node[2], what)};
  }

  // One number scales all three axes alike: 2 becomes (2, 2, 2). Negative factors are accepted;
  // zero on any axis is refused. Serves both a part's rest scale and scale keyframes.
  glm::vec3 readScale(const YAML::Node& node) {
    const glm::vec3 scale =
        node.IsScalar() ? glm::vec3(readNumber(node, "scale")) : readVec3(node, "scale");
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
      fail(node.Mark(), "a scale of 0 flattens the part and its children");
    }
    return scale;
  }

  // Angles become a quaternion at once, so whole turns are not kept: 0 and 360 degrees about an
  // axis end up as the same orientation.
  glm::quat readRotation(const YAML::Node& node) {
    return eulerDegrees(readVec3(node, "rotation (Euler degrees)"));
  }

  glm::vec4 readColor(const YAML::Node& node) {
    const std::string expected = "(expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1)";
    if (node.IsScalar()) {
      const std::string& text = node.Scalar();
      // The search starts at index 1 to skip the '#'. For empty text it finds nothing and yields
      // true, so the condition below tests for empty text before it looks at text[0].
      const bool hexDigits =
          text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (text.empty() || text[0] != '#' || !hexDigits || (text.size() != 7 && text.size() != 9)) {
        fail(node.Mark(), "bad colour " + inQuotes(text) + " " + expected);
      }
      glm::vec4 color(1.0f);
      // Each step takes two hex digits. "#8b5a2b" has 7 characters, so i runs over 0, 1, 2 and red
      // is 0x8b = 139, or 139 / 255 = about 0.545. At i = 3 the index 7 is past the end and alpha
      // keeps its 1; with 9 characters that step reads alpha.
      for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        color[static_cast<int>(i)] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f;
      }
      return color;
    }
    if (!node.IsSequence() || node.size() < 3 || node.size() > 4) {
      fail(node.Mark(), "bad colour " + expected);
    }
    glm::vec4 color(1.0f);
    for (std::size_t i = 0; i < node.size(); ++i) {
      color[static_cast<int>(i)] = readNumber(node[i], "colour");
      if (color[static_cast<int>(i)] < 0.0f || color[static_cast<int>(i)] > 1.0f) {
        fail(node[i].Mark(),
             "bad colour component " + formatNumber(color[static_cast<int>(i)]) + " " + expected);
      }
    }
    return color;
  }

  ShapeKind readShapeKind(const YAML::Node& node) {
    const std::string name = readName(node, "shape");
    if (name == "box") return ShapeKind::Box;
    if (name == "ellipsoid") return ShapeKind::Ellipsoid;
    if (name == "cylinder") return ShapeKind::Cylinder;
    if (name == "cone") return ShapeKind::Cone;
    if (name == "none") return ShapeKind::None;
    fail(node.Mark(),
         "unknown shape " + inQuotes(name) + " (box, ellipsoid, cylinder, cone, none)");
  }

  // Parts.

  void readParts(const YAML::Node& node, Rig& rig) {
    if (!node.IsSequence() || node.size() == 0) fail(node.Mark(), "expected a list of parts");
    for (const YAML::Node& part : node) readPart(part, rig);
  }

  // Collects the entries in whatever order the file gives them, then runs the checks that involve
  // more than one key, and adds the part to the rig last.
  void readPart(const YAML::Node& node, Rig& rig) {
    Part part;
    // These nodes are kept so that errors found after the loop can point at the value concerned
    // instead of the start of the part.
    std::optional<YAML::Node> nameNode;
    std::optional<YAML::Node> parentNode;
    std::optional<YAML::Node> sizeNode;
    bool hasSize = false;
    forEachEntry(
        node,
        {"name", "parent", "position", "rotation", "scale", "shape", "size", "offset", "color"},
        "a part", [&](const YAML::Node& keyNode, const YAML::Node& value) {
          const std::string& key = keyNode.Scalar();
          if (key == "name") {
            part.name = readName(value, "the part's name");
            nameNode.emplace(value);
          } else if (key == "parent") {
            // Called for its check alone. The lookup waits until after the loop, when the part's
            // own name is known for the error message.
            readName(value, "the part's parent");
            parentNode.emplace(value);
          } else if (key == "position") {
            part.rest.position = readVec3(value, "position");
          } else if (key == "rotation") {
            part.rest.rotation = readRotation(value);
          } else if (key == "scale") {
            part.rest.scale = readScale(value);
          } else if (key == "shape") {
            part.shape.kind = readShapeKind(value);
          } else if (key == "size") {
            part.shape.size = readVec3(value, "size");
            sizeNode.emplace(value);
            hasSize = true;
          } else if (key == "offset") {
            part.shape.offset = readVec3(value, "offset");
          } else {
            part.shape.color = readColor(value);
          }
        });
    if (!nameNode) fail(node.Mark(), "missing key 'name' in a part");
    // This part is not in the rig yet, so a hit means an earlier part has the name.
    if (rig.find(part.name) >= 0)
      fail(nameNode->Mark(), "duplicate part name " + inQuotes(part.name));
    if (part.shape.kind != ShapeKind::None && !hasSize) {
      fail(node.Mark(),
           "missing key 'size' in part " + inQuotes(part.name) + ", which has a shape");
    }
    // Applies to any size given, even when the shape is none.
    if (hasSize &&
        !(part.shape.size.x > 0.0f && part.shape.size.y > 0.0f && part.shape.size.z > 0.0f)) {
      fail(sizeNode->Mark(), "a part's size must be > 0 in x, y and z");
    }
    if (parentNode) {
      // Searches just the parts added so far, so a parent listed later, or a part naming itself,
      // is unknown. This keeps each parent's index below its children's, as Rig requires.
      part.parent = rig.find(parentNode->Scalar());
      if (part.parent < 0) {
        fail(parentNode->Mark(), "unknown parent " + inQuotes(parentNode->Scalar()) + " of part " +
                                     inQuotes(part.name) +
                                     " (a parent is listed before its children)");
      }
    }
    // The name and parent checks above cover the cases where addPart throws std::invalid_argument,
    // so such mistakes are reported as ModelError with a place in the file.
    rig.addPart(std::move(part));
  }

  // Clips.

  void readClips(const YAML::Node& node, Model& model) {
    // The empty key list accepts any name, since clip names are the author's choice. Clips are
    // stored in the order they are visited, which sets the indices findClip returns.
    forEachEntry(node, {}, "clips", [&](const YAML::Node& name, const YAML::Node& value) {
      model.clips.push_back(readClip(name.Scalar(), value, model.rig));
    });
  }

  Clip readClip(const std::string& name, const YAML::Node& node, const Rig& rig) {
    Clip clip;
    clip.name = name;
    const std::string what = "clip " + inQuotes(name);
    bool hasLength = false;
    // Both track sources wait until the loop is over: `length` may be written after them, and
    // readKeys compares every key time with clip.length.
    std::optional<YAML::Node> tracks;
    std::optional<YAML::Node> shared;
    forEachEntry(node, {"length", "wrap", "speed", "tracks", "sharedTracks"}, what,
                 [&](const YAML::Node& keyNode, const YAML::Node& value) {
                   const std::string& key = keyNode.Scalar();
                   if (key == "length") {
                     clip.length = readNumber(value, "length");
                     if (clip.length <= 0.0f) fail(value.Mark(), "a clip's length must be > 0");
                     hasLength = true;
                   } else if (key == "wrap") {
                     clip.wrap = readWrap(value);
                   } else if (key == "speed") {
                     clip.speed = readNumber(value, "speed");
                     if (clip.speed < 0.0f) fail(value.Mark(), "a clip's speed must be >= 0");
                   } else if (key == "tracks") {
                     tracks.emplace(value);
                   } else {
                     shared.emplace(value);
                   }
                 });
    if (!hasLength) fail(node.Mark(), "missing key 'length' in " + what);
    // The clip's own tracks go first because readTracks skips a part that already has one;
    // swapping these two lines would let the shared motion win.
    if (tracks) readTracks(*tracks, what, rig, clip);
    if (shared) readSharedTracks(*shared, what, rig, clip);
    return clip;
  }

  // Adds the tracks of a map from part name to channels, except for parts the clip animates
  // already (its own tracks are read first and win over shared ones).
  void readTracks(const YAML::Node& node, const std::string& what, const Rig& rig, Clip& clip) {
    forEachEntry(
        node, {}, "the tracks of " + what,
        [&](const YAML::Node& partName, const YAML::Node& value) {
          Track track;
          track.part = rig.find(partName.Scalar());
          if (track.part < 0) {
            fail(partName.Mark(), what + " animates unknown part " + inQuotes(partName.Scalar()));
          }
          // The test is per part, not per channel: an own track with just `rotation` also keeps
          // out the shared `position` of that part. Even an empty map, `legFL: {}`, adds a track
          // and so blocks the shared one. A skipped entry returns before readTrack, so its
          // channels are not checked.
          const bool own = std::any_of(clip.tracks.begin(), clip.tracks.end(),
                                       [&](const Track& t) { return t.part == track.part; });
          if (own) return;
          readTrack(value, clip, track);
          clip.tracks.push_back(std::move(track));
        });
  }

  // `sharedTracks: NAME` adds the tracks of clips/NAME.yaml beside the model file (a map from
  // part name to channels, as under `tracks`), so models with the same limbs share one motion.
  void readSharedTracks(const YAML::Node& node, const std::string& what, const Rig& rig,
                        Clip& clip) {
    const std::string name = readName(node, "sharedTracks");
    // With no dots or separators allowed, the name stays a single file name directly under clips/.
    // The cast is needed because std::isalnum is undefined for negative char values.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain) {
      fail(node.Mark(), "sharedTracks names a file of clips/ by letters, digits, '_' and '-' only");
    }
    // Text given to parseModel has no folder, so a clip with `sharedTracks` fails there even if
    // the rest is valid.
    if (!folder) fail(node.Mark(), "sharedTracks needs a model read from a file");
    const std::filesystem::path file = *folder / "clips" / (name + ".yaml");
    std::ifstream in(file, std::ios::binary);
    std::error_code ignored;
    // On some platforms a directory opens as a stream without error, hence the second test. The
    // error_code overload keeps a failed query from throwing a filesystem exception.
    if (!in || std::filesystem::is_directory(file, ignored)) {
      fail(node.Mark(), "cannot open the shared tracks " + inQuotes(file.string()) + " of " + what);
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A named string, because the Reader below keeps only a view of it.
    const std::string sharedSource = file.string();
    YAML::Node root;
    try {
      root = engine::parseYamlText(text.str(), "shared tracks");
    } catch (const engine::LoadError& e) {
      // Rethrown as ModelError, under the shared file's name, so callers have one exception type
      // to catch.
      throw ModelError(e.describe(sharedSource));
    }
    // A second Reader makes errors name the shared file, where the marks belong, instead of the
    // model file. The tracks still go into this clip and are checked against its rig and length: a
    // shared key at 1.2 fails in a clip of length 1, and so does a part the rig lacks.
    Reader(sharedSource).readTracks(root, what, rig, clip);
  }

  WrapMode readWrap(const YAML::Node& node) {
    const std::string name = readName(node, "wrap");
    if (name == "loop") return WrapMode::Loop;
    if (name == "once") return WrapMode::Once;
    if (name == "clamp") return WrapMode::Clamp;
    fail(node.Mark(), "unknown wrap " + inQuotes(name) + " (loop, once, clamp)");
  }

  // A channel absent from the map leaves that member of the track as it was constructed.
  void readTrack(const YAML::Node& node, const Clip& clip, Track& track) {
    forEachEntry(node, {"position", "rotation", "scale"}, "a track of clip " + inQuotes(clip.name),
                 [&](const YAML::Node& keyNode, const YAML::Node& value) {
                   const std::string& key = keyNode.Scalar();
                   if (key == "position") {
                     track.position = readKeys<glm::vec3>(
                         value, clip, [&](const YAML::Node& v) { return readVec3(v, "position"); });
                   } else if (key == "rotation") {
                     track.rotation = readKeys<glm::quat>(
                         value, clip, [&](const YAML::Node& v) { return readRotation(v); });
                   } else {
                     track.scale = readKeys<glm::vec3>(
                         value, clip, [&](const YAML::Node& v) { return readScale(v); });
                   }
                 });
  }

  // Returns at least one key, with strictly rising times inside [0, clip.length]. The caller must
  // have set clip.length first. `readValue` converts the second element, so the same time checks
  // serve positions, rotations and scales.
  template <typename T, typename ReadValue>
  std::vector<Key<T>> readKeys(const YAML::Node& node, const Clip& clip, ReadValue readValue) {
    if (!node.IsSequence() || node.size() == 0) {
      fail(node.Mark(), "expected a list of keyframes [time, value]");
    }
    std::vector<Key<T>> keys;
    for (const YAML::Node& keyNode : node) {
      if (!keyNode.IsSequence() || keyNode.size() != 2) {
        fail(keyNode.Mark(), "expected a keyframe [time, value]");
      }
      const float time = readNumber(keyNode[0], "a keyframe's time");
      // Both ends are allowed, so a loop of length 1 can have keys at 0 and at 1.
      if (time < 0.0f || time > clip.length) {
        fail(keyNode[0].Mark(), "keyframe time " + formatNumber(time) + " is outside clip " +
                                    inQuotes(clip.name) + " [0, " + formatNumber(clip.length) +
                                    "]");
      }
      // Equal times are refused too: after 0 and 0.5, another 0.5 fails. An instant jump therefore
      // needs two slightly different times.
      if (!keys.empty() && time <= keys.back().time) {
        fail(keyNode[0].Mark(), "keyframe time " + formatNumber(time) +
                                    " does not come after the previous one (" +
                                    formatNumber(keys.back().time) + ")");
      }
      keys.push_back({time, readValue(keyNode[1])});
    }
    return keys;
  }

  std::string_view source;
  std::optional<std::filesystem::path> folder;
};

}  // namespace

// Entry points.

namespace {

// Shared by both entry points. Syntax errors arrive as LoadError and are turned into ModelError
// here; mistakes in the content are thrown as ModelError by the Reader itself.
Model parseModelIn(std::string_view text, std::string_view source,
                   std::optional<std::filesystem::path> folder) {
  Reader reader(source, std::move(folder));
  YAML::Node root;
  try {
    root = engine::parseYamlText(std::string(text), "a model");
  } catch (const engine::LoadError& e) {
    throw ModelError(e.describe(std::string(source)));
  }
  return reader.readModel(root);
}

}  // namespace

Model parseModel(std::string_view text, std::string_view source) {
  return parseModelIn(text, source, std::nullopt);
}

Model loadModel(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ignored;
  if (!in || std::filesystem::is_directory(path, ignored)) {
    throw ModelError(path.string() + ": cannot open model file");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ModelError(path.string() + ": cannot read model file");
  // The temporary strings live until this call returns, which is long enough for the views taken
  // of them. For a bare "cow.yaml" the parent path is empty, and shared tracks are then looked up
  // in clips/ under the working directory.
  return parseModelIn(text.str(), path.string(), path.parent_path());
}

}  // namespace anim
