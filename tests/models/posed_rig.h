// A model's rig posed at a moment of one of its clips, and the room its shapes take up there.
#pragma once

#include "platform/animation/model.h"

#include <glm/glm.hpp>
#include <vector>

namespace models_tests {

struct Bounds {
  glm::vec3 min{1e9f};
  glm::vec3 max{-1e9f};
  void add(const Bounds& other);
};

// Each part's transform relative to its parent: the clip's tracks at `time`, the rest pose where
// the clip has no track, or the rest pose throughout when `clip` is null.
std::vector<anim::Trs> localPose(const anim::Model& model, const anim::Clip* clip, float time);

// Each part's transform relative to the model's origin.
std::vector<glm::mat4> worldPose(const anim::Model& model, const std::vector<anim::Trs>& local);

// The axis-aligned box around a shape placed by `world` (exact for boxes, ellipsoids and
// cylinders; a cone counts as the cylinder around it).
Bounds shapeBounds(const anim::Shape& shape, const glm::mat4& world);

// Around every part that has a shape.
Bounds modelBounds(const anim::Model& model, const std::vector<glm::mat4>& world);

// How deep a point of the part's own space lies in its shape: 0 at the shape's centre (its axis
// for cylinders and cones), 1 on its surface, above 1 outside.
float shapeDepth(const anim::Shape& shape, const glm::vec3& point);

// Degrees between two rotations.
float degreesBetween(const glm::quat& a, const glm::quat& b);

}  // namespace models_tests
