/*
 * Builds a Bullet collision shape from a shape description and a scale. Boxes, spheres and
 * capsules get the scale multiplied into their dimensions and sit at a zero offset, while a
 * heightfield is scaled by Bullet and returns the offset of its grid's centre.
 */
#include "platform/physics/bullet_shape.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_error.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <glm/common.hpp>

namespace physics {

namespace {

constexpr int kUpAxisY = 1;

BulletShape makeHeightfield(const std::shared_ptr<const Heightmap>& heightmap, glm::vec3 scale) {
  if (!heightmap) throw PhysicsError("heightfield body without a heightmap");
  const Heightmap& map = *heightmap;
  const float lo = map.minHeight();
  const float hi = map.maxHeight();
  // Bullet keeps a pointer to the heights instead of copying them, so the heightmap is returned
  // with the shape and has to outlive it.
  auto shape = std::make_unique<btHeightfieldTerrainShape>(
      map.columns(), map.rows(), map.heights().data(), lo, hi, kUpAxisY, false);
  const glm::vec2 cell = map.cellSize();
  // Bullet's grid has a spacing of 1, so the cell size goes into the scaling: 2 m cells at scale 3
  // become 6 m.
  shape->setLocalScaling(btVector3(cell.x * scale.x, scale.y, cell.y * scale.z));
  shape->buildAccelerator();
  // Bullet centres the grid on its bounding box; this is that centre in the heightmap's frame.
  const glm::vec3 centre =
      map.placement().origin +
      glm::vec3(0.5f * map.placement().size.x, 0.5f * (lo + hi), 0.5f * map.placement().size.y);
  return {std::move(shape), centre * scale, heightmap};
}

}  // namespace

BulletShape makeBulletShape(const Shape& shape, glm::vec3 scale) {
  const glm::vec3 s = glm::abs(scale);
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    return {std::make_unique<btBoxShape>(toBt(box->halfExtents * s)), {}, nullptr};
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    return {
        std::make_unique<btSphereShape>(sphere->radius * std::max({s.x, s.y, s.z})), {}, nullptr};
  }
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    const float radius = capsule->radius * std::max(s.x, s.z);
    const float height = capsule->height * s.y;
    // Bullet measures a capsule between its cap centres: radius 0.5 and height 2 give 1. A height
    // of 0.8 would give -0.2 and is clamped to 0, a sphere.
    return {std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius)),
            {},
            nullptr};
  }
  return makeHeightfield(std::get<HeightfieldShape>(shape).heightmap, s);
}

}  // namespace physics
