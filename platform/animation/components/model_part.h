// What the renderer draws for one part of an animated rig: a shape in the part object's own
// space, so it follows the object's transform (the pose the Animation writes) and its scale.
#pragma once

#include "platform/animation/rig.h"
#include "platform/engine/color.h"
#include "platform/engine/component_of.h"

#include <optional>
#include <string_view>

namespace anim {

// "box", "ellipsoid", "cylinder", "cone", "none", as model files write them.
const char* shapeKindName(ShapeKind kind);
std::optional<ShapeKind> shapeKindFromName(std::string_view name);

class ModelPart : public engine::ComponentOf<ModelPart> {
 public:
  static void describe(engine::Binding<ModelPart>& b);

  // Copies a rig part's shape.
  void setShape(const Shape& source);

  ShapeKind shape = ShapeKind::None;
  // Full extents in metres along the part's X, Y, Z; cylinders and cones stand along Y.
  engine::Vec3 size{1.0f};
  // Shape centre from the part's origin (its pivot).
  engine::Vec3 offset{0.0f};
  engine::Color color;
};

}  // namespace anim
