/*
 * Ties shape kinds to their text names and describes a part's drawable fields to the engine's
 * binding. One table serves both directions of the conversion, and the field codec uses these
 * lookups to read a shape from YAML and to write it back.
 */
#include "platform/animation/components/model_part.h"

#include "platform/engine/component_type.h"

#include <array>
#include <utility>

namespace anim {

namespace {
// A kind added to the enum needs a row here; without one its name cannot be parsed and it is
// formatted as "none".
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

}  // namespace anim

namespace engine {

template <>
struct FieldCodec<anim::ShapeKind> {
  static std::string typeName() { return "shape (box, ellipsoid, cylinder, cone, none)"; }
  static void parse(const YAML::Node& n, anim::ShapeKind& v, ParseContext&) {
    const std::string name = scalarOf(n, "a shape");
    const std::optional<anim::ShapeKind> kind = anim::shapeKindFromName(name);
    // Thrown before the assignment, so an unknown name leaves the field as it was. The match is
    // case-sensitive: "Box" is unknown.
    if (!kind) throw LoadError(n.Mark(), "unknown shape \"" + name + "\" (" + typeName() + ")");
    v = *kind;
  }
  static std::string format(const anim::ShapeKind& v) { return anim::shapeKindName(v); }
};

}  // namespace engine

namespace anim {

void ModelPart::describe(engine::Binding<ModelPart>& b) {
  b.name("ModelPart")
      .field("shape", &ModelPart::shape)
      .field("size", &ModelPart::size)
      .field("offset", &ModelPart::offset)
      .field("color", &ModelPart::color);
}

void ModelPart::setShape(const Shape& source) {
  shape = source.kind;
  size = source.size;
  offset = source.offset;
  color = {source.color.r, source.color.g, source.color.b, source.color.a};
}

}  // namespace anim
