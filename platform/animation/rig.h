#pragma once

#include "platform/animation/trs.h"

#include <string>
#include <string_view>
#include <vector>

namespace anim {

enum class ShapeKind { None, Box, Ellipsoid, Cylinder, Cone };

// What the renderer draws for a part, in the part's own space, so it follows the part's scale and
// every rotation above it.
struct Shape {
  ShapeKind kind = ShapeKind::None;
  // Full extents along the part's X, Y, Z in metres. Cylinders and cones stand along Y (a cone's
  // apex at +Y); X and Z are their diameters.
  glm::vec3 size{1.0f};
  // Centre of the shape from the part's origin, which is its pivot: a leg rotating at the hip has
  // its origin at the hip and its box offset half a leg down.
  glm::vec3 offset{0.0f};
  glm::vec4 color{1.0f};  // RGBA, each 0..1
};

struct Part {
  std::string name;
  int parent = -1;  // index of an earlier part, -1 for a root
  Trs rest;         // the pose when no clip moves the part
  Shape shape;
};

// Parts in a hierarchy. Every parent comes before its children, so one pass in index order
// composes world transforms.
class Rig {
 public:
  // Appends a part and returns its index. Throws std::invalid_argument for an empty or taken name
  // or for a parent that is not an earlier part.
  int addPart(Part part);

  // Index of the part with this name, -1 if there is none.
  int find(std::string_view name) const;

  int size() const { return static_cast<int>(entries.size()); }
  const Part& part(int index) const { return entries.at(index); }
  const std::vector<Part>& parts() const { return entries; }

 private:
  std::vector<Part> entries;
};

}  // namespace anim
