// How a field value is read from a scene file and printed back, one codec per C++ type.
//
// A codec is a specialisation of FieldCodec<T> with
//   static std::string typeName();
//   static void parse(const YAML::Node&, T& out, ParseContext&);   // throws LoadError
//   static std::string format(const T&);
// References to scene objects cannot be resolved while the file is still being read, so their
// codecs register a fixup that runs once every object of the file exists.
#pragma once

#include "platform/engine/asset_path.h"
#include "platform/engine/assets.h"
#include "platform/engine/color.h"
#include "platform/engine/component_of.h"
#include "platform/engine/load_error.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace engine {

// Finds objects of the file being loaded by path from its root ("/Player/GunHolder").
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  virtual GameObject* find(std::string_view path) const = 0;
};

struct ParseContext {
  using Fixup = std::function<void(const ReferenceResolver&)>;
  const Assets* assets = nullptr;  // null: asset paths are not checked
  std::string fieldName;
  std::vector<Fixup>* fixups = nullptr;  // null: references cannot be set here
};

// Scalar helpers shared by the codecs.
std::string scalarOf(const YAML::Node& node, const std::string& expected);
int32_t parseInt(const YAML::Node& node);
float parseFloat(const YAML::Node& node);
bool parseBool(const YAML::Node& node);
std::string describeNode(const YAML::Node& node);

template <>
struct FieldCodec<int32_t> {
  static std::string typeName() { return "int"; }
  static void parse(const YAML::Node& n, int32_t& v, ParseContext&) { v = parseInt(n); }
  static std::string format(const int32_t& v) { return std::to_string(v); }
};

template <>
struct FieldCodec<float> {
  static std::string typeName() { return "float"; }
  static void parse(const YAML::Node& n, float& v, ParseContext&) { v = parseFloat(n); }
  static std::string format(const float& v) { return formatFloat(v); }
};

template <>
struct FieldCodec<bool> {
  static std::string typeName() { return "bool"; }
  static void parse(const YAML::Node& n, bool& v, ParseContext&) { v = parseBool(n); }
  static std::string format(const bool& v) { return v ? "true" : "false"; }
};

template <>
struct FieldCodec<std::string> {
  static std::string typeName() { return "string"; }
  static void parse(const YAML::Node& n, std::string& v, ParseContext&);
  static std::string format(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static std::string typeName() { return "vector [x, y]"; }
  static void parse(const YAML::Node& n, Vec2& v, ParseContext&);
  static std::string format(const Vec2& v) {
    return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ")";
  }
};

template <>
struct FieldCodec<Vec3> {
  static std::string typeName() { return "vector [x, y, z]"; }
  static void parse(const YAML::Node& n, Vec3& v, ParseContext&);
  static std::string format(const Vec3& v) { return formatVec3(v); }
};

// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] with components in [0, 1].
template <>
struct FieldCodec<Color> {
  static std::string typeName() { return "colour"; }
  static void parse(const YAML::Node& n, Color& v, ParseContext&);
  static std::string format(const Color& v);
};

// Reads an object path ("" or ~ for none) and, once every object of the file exists, hands the
// object to `assign`; a path that names nothing is an error at the path's place.
void deferObjectReference(const YAML::Node& n, ParseContext& ctx,
                          std::function<void(GameObject&, const YAML::Mark&)> assign);

// An object (or transform) of the same file, by path; `~` or "" for none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static std::string typeName() { return "object reference"; }
  static void parse(const YAML::Node& n, Ref<GameObject>& v, ParseContext& ctx);
  static std::string format(const Ref<GameObject>& v);
};

// A component of the given class on an object of the same file, named by the object's path.
template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
  // Not the class name: a class may refer to its own kind while its table is being built.
  static std::string typeName() { return "component reference"; }
  static void parse(const YAML::Node& n, Ref<T>& v, ParseContext& ctx) {
    v = nullptr;
    deferObjectReference(n, ctx, [&v](GameObject& o, const YAML::Mark& mark) {
      T* c = o.getComponent<T>();
      if (!c) throw LoadError(mark, "object \"" + o.path() + "\" has no " + T::staticType().name());
      v = Ref<T>(std::static_pointer_cast<T>(c->shared_from_this()));
    });
  }
  static std::string format(const Ref<T>& v) {
    return v ? v->gameObject().path() : std::string("null");
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string typeName() { return "list of " + FieldCodec<T>::typeName(); }
  static void parse(const YAML::Node& n, std::vector<T>& v, ParseContext& ctx) {
    if (!n.IsSequence())
      throw LoadError(n.Mark(), "expected a list of " + FieldCodec<T>::typeName());
    // Sized first: fixups keep references to the elements.
    v.clear();
    v.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) FieldCodec<T>::parse(n[i], v[i], ctx);
  }
  static std::string format(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ", ";
      out += FieldCodec<T>::format(v[i]);
    }
    return out + "]";
  }
};

// Checks for Binding::field: "" when the value can be right, else what is wrong with it.
std::string above0(const float& v);
std::string above0(const Vec2& v);
std::string above0(const Vec3& v);
std::string atLeast0(const float& v);

// Checks the path against the asset folder when the context has one.
void parseAssetPath(const YAML::Node& n, AssetPath& v, ParseContext& ctx);

// What a kind of asset must hold beyond existing, set by the module that reads that kind (a
// model that parses, a heightmap that decodes): `check` returns "" when the file will do, else
// what is wrong with it, and a scene naming such a file is not loaded.
template <class T>
requires std::derived_from<T, AssetPath>
struct AssetContentCheck {
  static inline std::string (*check)(const std::filesystem::path& file) = nullptr;

  // The check's answer, remembered per file until the file changes: scenes are loaded again and
  // again, and a heightmap takes long to decode.
  static std::string problem(const std::filesystem::path& file) {
    static std::map<std::string, std::pair<std::filesystem::file_time_type, std::string>> known;
    std::error_code ignored;
    const auto changed = std::filesystem::last_write_time(file, ignored);
    auto [it, fresh] = known.try_emplace(file.string());
    if (fresh || it->second.first != changed) it->second = {changed, check(file)};
    return it->second.second;
  }
};

template <class T>
requires std::derived_from<T, AssetPath>
struct FieldCodec<T> {
  static std::string typeName() { return "asset path"; }
  static void parse(const YAML::Node& n, T& v, ParseContext& ctx) {
    parseAssetPath(n, v, ctx);
    if (v.path.empty() || !ctx.assets || !AssetContentCheck<T>::check) return;
    if (std::string problem = AssetContentCheck<T>::problem(*ctx.assets->resolve(v.path));
        !problem.empty()) {
      throw LoadError(n.Mark(), "unusable asset \"" + v.path + "\": " + problem);
    }
  }
  static std::string format(const T& v) { return v.path.empty() ? "null" : v.path; }
};

}  // namespace engine
