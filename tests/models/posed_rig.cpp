/*
 * Turns a model and a moment of a clip into geometry that tests can measure. A pose runs from
 * localPose, relative to each part's parent, through worldPose, which chains the parents, to
 * shapeBounds and modelBounds, which box the placed shapes. The vectors passed along are indexed
 * by part number, so a pose fits only the model it was made from. shapeDepth and degreesBetween
 * need no pose, and no function keeps state.
 */
#include "tests/models/posed_rig.h"

#include <algorithm>
#include <cmath>

namespace models_tests {

// An empty Bounds has min above max, so the first box added replaces both; with nothing added it
// stays inverted.
void Bounds::add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

std::vector<anim::Trs> localPose(const anim::Model& model, const anim::Clip* clip, float time) {
  std::vector<anim::Trs> pose;
  for (const anim::Part& part : model.rig.parts()) pose.push_back(part.rest);
  if (!clip) return pose;
  for (const anim::Track& track : clip->tracks) {
    const auto index = static_cast<size_t>(track.part);
    // The sampled transform replaces the part's whole rest transform, so if two tracks name the
    // same part, the later one wins.
    pose.at(index) = anim::sample(track, time, model.rig.part(track.part).rest);
  }
  return pose;
}

std::vector<glm::mat4> worldPose(const anim::Model& model, const std::vector<anim::Trs>& local) {
  std::vector<glm::mat4> world;
  for (int i = 0; i < model.rig.size(); ++i) {
    const glm::mat4 own = local.at(static_cast<size_t>(i)).matrix();
    const int parent = model.rig.part(i).parent;
    // Parents must come before their children in the rig: a parent not yet in the vector makes
    // at() throw.
    world.push_back(parent < 0 ? own : world.at(static_cast<size_t>(parent)) * own);
  }
  return world;
}

Bounds shapeBounds(const anim::Shape& shape, const glm::mat4& world) {
  const glm::vec3 half = 0.5f * shape.size;
  const glm::vec3 centre = glm::vec3(world * glm::vec4(shape.offset, 1.0f));
  glm::vec3 extent;
  for (int axis = 0; axis < 3; ++axis) {
    // How far each of the shape's own half axes reaches along this world axis.
    const glm::vec3 reach{world[0][axis] * half.x, world[1][axis] * half.y,
                          world[2][axis] * half.z};
    switch (shape.kind) {
      case anim::ShapeKind::Box:
        extent[axis] = std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z);
        break;
      case anim::ShapeKind::Ellipsoid:
        // An ellipsoid reaches less far than its box: reaches of 0.3, 0.4 and 0 give 0.5, where a
        // box gives 0.7.
        extent[axis] = glm::length(reach);
        break;
      default:  // cylinders and cones stand along their own Y
        extent[axis] = std::abs(reach.y) + std::hypot(reach.x, reach.z);
        break;
    }
  }
  return {centre - extent, centre + extent};
}

Bounds modelBounds(const anim::Model& model, const std::vector<glm::mat4>& world) {
  Bounds all;
  for (int i = 0; i < model.rig.size(); ++i) {
    const anim::Shape& shape = model.rig.part(i).shape;
    if (shape.kind == anim::ShapeKind::None) continue;
    all.add(shapeBounds(shape, world.at(static_cast<size_t>(i))));
  }
  return all;
}

float shapeDepth(const anim::Shape& shape, const glm::vec3& point) {
  // Scales the shape to run from -1 to 1 on each axis, so the depths below don't depend on its
  // size.
  const glm::vec3 q = (point - shape.offset) / (0.5f * shape.size);
  const float radial = std::hypot(q.x, q.z);
  switch (shape.kind) {
    case anim::ShapeKind::Box:
      return std::max({std::abs(q.x), std::abs(q.y), std::abs(q.z)});
    case anim::ShapeKind::Ellipsoid:
      return glm::length(q);
    case anim::ShapeKind::Cylinder:
      return std::max(radial, std::abs(q.y));
    case anim::ShapeKind::Cone: {
      // The radius shrinks from 1 at the base (y = -1) to 0 at the apex (y = 1).
      const float radius = 0.5f * (1.0f - q.y);
      if (radius <= 0.0f) return q.y >= 1.0f && radial == 0.0f ? 1.0f : 2.0f;
      // Halfway up the cone the radius is 0.5, so a point 0.25 from the axis has depth 0.5.
      return std::max(radial / radius, std::abs(q.y));
    }
    case anim::ShapeKind::None:
      break;
  }
  return 2.0f;
}

float degreesBetween(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding from giving acos more than 1.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

}  // namespace models_tests
