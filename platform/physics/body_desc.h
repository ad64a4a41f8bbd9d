#pragma once

#include "platform/physics/heightmap.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <variant>

namespace physics {

// A box centred on the body, half its size along each local axis, metres.
struct BoxShape {
  glm::vec3 halfExtents{0.5f};
};

struct SphereShape {
  float radius = 0.5f;  // metres
};

// A capsule along the body's local Y axis.
struct CapsuleShape {
  float radius = 0.5f;  // metres
  float height = 2.0f;  // end to end, caps included, metres; less than 2 * radius is a sphere
};

// Terrain. The heightmap's placement is taken in the body's local frame, so with the body at the
// identity transform Heightmap::heightAt answers in world coordinates. Always static.
struct HeightfieldShape {
  std::shared_ptr<const Heightmap> heightmap;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, HeightfieldShape>;

// Everything needed to create a body. Position and rotation are those of the body's owner; the
// shape sits at `centre` in the owner's frame.
struct BodyDesc {
  Shape shape = BoxShape{};
  glm::vec3 centre{0.0f};    // shape centre in the owner's local frame, metres, before scale
  glm::vec3 position{0.0f};  // owner position, metres
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Applied to the shape and the centre, sign ignored. A sphere takes the largest axis, a capsule
  // y for its height and the larger of x and z for its radius.
  glm::vec3 scale{1.0f};
  float mass = 0.0f;       // kg; 0 makes the body static
  bool kinematic = false;  // moved only by setTransform; pushes dynamic bodies, is not pushed
  bool gravityEnabled = true;
  float friction = 0.5f;  // Coulomb friction coefficient, combined by product with the other body
  float restitution = 0.0f;  // bounciness, 0 (none) to 1 (elastic)
  uint64_t userData = 0;     // returned with ray hits and contacts, e.g. the owning object's id
  bool enabled = true;       // a disabled body is out of the world: no rays, no contacts
};

}  // namespace physics
