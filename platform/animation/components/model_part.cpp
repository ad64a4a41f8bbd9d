#include "platform/animation/components/model_part.h"

#include <array>
#include <utility>

namespace anim {

namespace {
constexpr std::array<std::pair<ShapeKind, const char*>, 5> kShapeNames{{
    {ShapeKind::None, "none"},
    {ShapeKind::Box, "box"},
    {ShapeKind::Ellipsoid, "ellipsoid"},
    {ShapeKind::Cylinder, "cylinder"},
    {ShapeKind::Cone, "cone"},
}};
}  // namespace

const char* shapeKindName(ShapeKind kind) {
  for (const auto& [k, name] : kShapeNames) {
    if (k == kind) return name;
  }
  return "none";
}

std::optional<ShapeKind> shapeKindFromName(std::string_view name) {
  for (const auto& [kind, n] : kShapeNames) {
    if (name == n) return kind;
  }
  return std::nullopt;
}

void ModelPart::setShape(const Shape& source) {
  shape = source.kind;
  size = source.size;
  offset = source.offset;
  color = {source.color.r, source.color.g, source.color.b, source.color.a};
}

}  // namespace anim

namespace engine {

void FieldCodec<anim::ShapeKind>::parse(const YAML::Node& n, anim::ShapeKind& v, ParseContext&) {
  const std::string name = scalarOf(n, "a shape");
  const std::optional<anim::ShapeKind> kind = anim::shapeKindFromName(name);
  if (!kind) throw LoadError(n.Mark(), "unknown shape \"" + name + "\" (" + typeName() + ")");
  v = *kind;
}

}  // namespace engine
