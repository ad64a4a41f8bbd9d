#pragma once

#include "platform/physics/body_desc.h"
#include "platform/physics/body_id.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace physics {

struct WorldDesc {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2
  float substep = 1.0f / 120.0f;          // fixed simulation step, seconds
  int maxSubsteps = 8;                    // per step(); time beyond that is dropped, not owed
};

// Position and rotation of a body's owner (the shape's centre offset is not included).
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RayHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit length, facing the ray's origin
  float distance = 0.0f;   // from the ray's origin, metres
  BodyId body;
  uint64_t userData = 0;
};

// Two bodies that began touching during a step. a < b; at least one of them is dynamic.
struct Contact {
  BodyId a;
  BodyId b;
  uint64_t userDataA = 0;
  uint64_t userDataB = 0;
  glm::vec3 point{0.0f};             // world, metres
  glm::vec3 normal{0.0f};            // unit, from b towards a
  glm::vec3 relativeVelocity{0.0f};  // velocity of a minus that of b at the point, just before
                                     // the touch, m/s
  float impulse = 0.0f;              // normal impulse of the first touch, N s
};

// The physics world: bodies, rays, a fixed-step simulation and collision-enter events.
// Every operation on an unknown or removed BodyId is ignored, and reads of one give the defaults.
class World {
 public:
  explicit World(const WorldDesc& desc = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  World(World&&) noexcept;
  World& operator=(World&&) noexcept;

  BodyId addBody(const BodyDesc& desc);
  void removeBody(BodyId id);
  bool isValid(BodyId id) const;

  void setEnabled(BodyId id, bool enabled);
  bool isEnabled(BodyId id) const;

  // Teleports the body's owner. Rays see the new place at once. A kinematic body is moved over
  // the next substep, so it pushes what is in its way; others keep their velocities.
  void setTransform(BodyId id, const Pose& pose);
  Pose getTransform(BodyId id) const;

  // Only dynamic bodies move on their own velocity; the setters are ignored for the others.
  void setLinearVelocity(BodyId id, glm::vec3 velocity);
  glm::vec3 linearVelocity(BodyId id) const;
  void setAngularVelocity(BodyId id, glm::vec3 velocity);  // rad/s
  glm::vec3 angularVelocity(BodyId id) const;
  // World-space impulse in N s, at the centre of mass or at a world-space point.
  void applyImpulse(BodyId id, glm::vec3 impulse);
  void applyImpulse(BodyId id, glm::vec3 impulse, glm::vec3 point);

  void setMass(BodyId id, float mass);  // 0 makes the body static; ignored for terrain
  float mass(BodyId id) const;
  void setKinematic(BodyId id, bool kinematic);
  bool isKinematic(BodyId id) const;
  void setGravityEnabled(BodyId id, bool enabled);
  bool isGravityEnabled(BodyId id) const;
  uint64_t userData(BodyId id) const;

  void setGravity(glm::vec3 gravity);
  glm::vec3 gravity() const;

  // Closest hit on the segment, skipping `ignore` (e.g. the shooter's own collider).
  std::optional<RayHit> raycast(glm::vec3 from, glm::vec3 to, BodyId ignore = {}) const;
  std::optional<RayHit> raycast(glm::vec3 from, glm::vec3 direction, float maxDistance,
                                BodyId ignore = {}) const;

  // Advances by dt seconds in fixed substeps; leftover time carries to the next call.
  void step(float dt);
  // Pairs that began touching during the last step(), sorted by (a, b).
  const std::vector<Contact>& contactsBegun() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace physics
