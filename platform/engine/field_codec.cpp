/*
 * Turns YAML scene values into typed fields and prints some of them back as text. Scalars pass
 * through scalarOf, which refuses null, lists and maps, and the number and boolean parsers build
 * on it. A refused value throws LoadError with the node's position. Object references take a
 * second step: parsing queues a closure in the context's fixups, and the field is set when that
 * closure runs with a resolver. The above0 and atLeast0 checks return a message instead of
 * throwing, "" meaning accepted.
 */
#include "platform/engine/field_codec.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string describeNode(const YAML::Node& node) {
  // IsDefined is asked first because yaml-cpp throws when an invalid node is asked for its type.
  if (!node.IsDefined() || node.IsNull()) return "nothing";
  if (node.IsSequence()) return "a list";
  if (node.IsMap()) return "a map";
  return "\"" + node.Scalar() + "\"";
}

std::string scalarOf(const YAML::Node& node, const std::string& expected) {
  if (!node.IsScalar()) {
    throw LoadError(node.Mark(), "expected " + expected + ", found " + describeNode(node));
  }
  return node.Scalar();
}

int32_t parseInt(const YAML::Node& node) {
  const std::string s = scalarOf(node, "an int");
  int32_t v = 0;
  // from_chars accepts a leading '-' but not '+', so a '+' is stepped over here.
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) {
    throw LoadError(node.Mark(), "int out of range: \"" + s + "\"");
  }
  // from_chars stops at the first character it can't use, so "12x" and "3.5" are refused by the
  // end check rather than cut to 12 and 3.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
    throw LoadError(node.Mark(), "expected an int, found \"" + s + "\"");
  }
  return v;
}

float parseFloat(const YAML::Node& node) {
  const std::string s = scalarOf(node, "a number");
  float v = 0.0f;
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", hence the isfinite test; "1e3" passes as 1000.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) {
    throw LoadError(node.Mark(), "expected a number, found \"" + s + "\"");
  }
  return v;
}

bool parseBool(const YAML::Node& node) {
  const std::string s = scalarOf(node, "true or false");
  if (s == "true") return true;
  if (s == "false") return false;
  throw LoadError(node.Mark(), "expected true or false, found \"" + s + "\"");
}

void FieldCodec<std::string>::parse(const YAML::Node& n, std::string& v, ParseContext&) {
  // A key with no value is null in YAML and gives an empty string, not an error.
  v = n.IsNull() ? std::string() : scalarOf(n, "a string");
}

namespace {
// Writes N consecutive floats from `out`, so the vector's members must lie next to each other in
// x, y, z order. A bad element throws after the earlier ones are already stored.
template <int N>
void parseVector(const YAML::Node& n, float* out) {
  if (!n.IsSequence() || n.size() != N) {
    throw LoadError(
        n.Mark(), "expected a list of " + std::to_string(N) + " numbers, found " + describeNode(n));
  }
  for (int i = 0; i < N; ++i) out[i] = parseFloat(n[i]);
}
}  // namespace

void FieldCodec<Vec2>::parse(const YAML::Node& n, Vec2& v, ParseContext&) {
  parseVector<2>(n, &v.x);
}

void FieldCodec<Vec3>::parse(const YAML::Node& n, Vec3& v, ParseContext&) {
  parseVector<3>(n, &v.x);
}

void FieldCodec<Color>::parse(const YAML::Node& n, Color& v, ParseContext&) {
  if (n.IsSequence()) {
    if (n.size() != 3 && n.size() != 4) {
      throw LoadError(n.Mark(), "expected a colour [r, g, b] or [r, g, b, a]");
    }
    // Alpha starts at 1, so a three-number list gives an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n.size(); ++i) {
      c[i] = parseFloat(n[i]);
      if (c[i] < 0.0f || c[i] > 1.0f) throw LoadError(n[i].Mark(), "colour component outside 0..1");
    }
    v = {c[0], c[1], c[2], c[3]};
    return;
  }
  const std::string s = scalarOf(n, "a colour");
  // Reads the two hex digits at `at` and scales them to 0..1: in "#ff8000", hex(3) reads "80", 8 *
  // 16 + 0 = 128, giving 128 / 255, about 0.502.
  auto hex = [&](size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
      const char ch = s[i];
      int d = (ch >= '0' && ch <= '9')   ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) throw LoadError(n.Mark(), "bad colour \"" + s + "\"");
      value = value * 16 + d;
    }
    return static_cast<float>(value) / 255.0f;
  };
  // The length must be settled before s[0] and hex() index the string: 7 is '#' plus three pairs,
  // 9 adds an alpha pair.
  if (s.size() != 7 && s.size() != 9) throw LoadError(n.Mark(), "bad colour \"" + s + "\"");
  if (s[0] != '#') throw LoadError(n.Mark(), "bad colour \"" + s + "\"");
  v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
}

std::string FieldCodec<Color>::format(const Color& v) {
  return "(" + formatFloat(v.r) + ", " + formatFloat(v.g) + ", " + formatFloat(v.b) + ", " +
         formatFloat(v.a) + ")";
}

void deferObjectReference(const YAML::Node& n, ParseContext& ctx,
                          std::function<void(GameObject&, const YAML::Mark&)> assign) {
  if (n.IsNull()) return;
  const std::string path = scalarOf(n, "an object path");
  if (path.empty()) return;
  // Null and empty paths have returned by now, so a context without fixups still accepts "no
  // object".
  if (!ctx.fixups) throw LoadError(n.Mark(), "object references cannot be set here");
  const YAML::Mark mark = n.Mark();
  // The path and mark are copied into the closure because it runs after this call has returned;
  // the mark lets a missing object still be reported at its place in the scene.
  ctx.fixups->push_back([assign = std::move(assign), path, mark](const ReferenceResolver& r) {
    GameObject* o = r.find(path);
    if (!o) throw LoadError(mark, "no object at \"" + path + "\"");
    assign(*o, mark);
  });
}

void FieldCodec<Ref<GameObject>>::parse(const YAML::Node& n, Ref<GameObject>& v,
                                        ParseContext& ctx) {
  v = nullptr;
  // `v` is captured by reference, so the component holding it must stay alive and in place until
  // the fixups have run. Until then the reference is null.
  deferObjectReference(n, ctx, [&v](GameObject& o, const YAML::Mark&) { v = o.ref(); });
}

std::string FieldCodec<Ref<GameObject>>::format(const Ref<GameObject>& v) {
  return v ? v->path() : std::string("null");
}

std::string above0(const float& v) {
  return v > 0.0f ? "" : "must be > 0, not " + formatFloat(v);
}

std::string above0(const Vec2& v) {
  return v.x > 0.0f && v.y > 0.0f ? ""
                                  : "must be > 0 in x and y, not " + FieldCodec<Vec2>::format(v);
}

std::string above0(const Vec3& v) {
  return v.x > 0.0f && v.y > 0.0f && v.z > 0.0f ? ""
                                                : "must be > 0 in x, y and z, not " + formatVec3(v);
}

std::string atLeast0(const float& v) {
  return v >= 0.0f ? "" : "must be >= 0, not " + formatFloat(v);
}

void parseAssetPath(const YAML::Node& n, AssetPath& v, ParseContext& ctx) {
  v.path.clear();
  if (n.IsNull()) return;
  const std::string path = scalarOf(n, "an asset path");
  if (path.empty()) return;
  // With assets at hand the file must also exist; without them just the shape of the path is
  // checked. The path is stored after the check, so a refused one leaves the field empty.
  if (ctx.assets) {
    if (std::string problem = ctx.assets->problem(path); !problem.empty()) {
      throw LoadError(n.Mark(), problem);
    }
  } else if (!isWellFormedAssetPath(path)) {
    throw LoadError(n.Mark(), "malformed asset path \"" + path + "\"");
  }
  v.path = path;
}

}  // namespace engine
