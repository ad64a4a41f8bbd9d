// The part of the engine that runs a world's physics: one physics::World holding the bodies of
// the colliders, rigid bodies and terrains, ray casts for game code, and collision events.
//
// At frame step 6 (after the updates and waiting routines) step() brings every body in line with
// its component and object, advances the simulation by the scaled frame time (a time scale of 0
// freezes it), writes the poses of dynamic bodies back to their objects (parents before
// children) and calls onCollisionEnter on every active component of both objects of each pair of
// bodies that began touching. Each pair of objects hears of a touch once per step, however many
// of their colliders touched. A Collision's relativeVelocity is the other object's velocity minus
// the receiver's at the point, just before the touch: a bird falling onto the ground hears an
// upward one, the ground the opposite.
//
// Ray casts first bring the bodies up to date in the same way, so a ray cast in onUpdate strikes
// an animal where that update left it. For a level of 40 animals with 3 colliders each (123
// bodies) that check costs about 4 µs a ray when nothing moved (a short ray itself costs 1–2 µs,
// one across the terrain about 5 µs), and about 12 µs for the first ray after every animal
// moved; the physics step of such a frame takes about 125 µs, 6 µs when they all stand.
#pragma once

#include "platform/engine/world.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/world.h"

#include <optional>
#include <vector>

namespace physics {

class Rigidbody;
class Terrain;

struct RaycastHit {
  engine::GameObject* object = nullptr;  // the object of the collider struck
  Collider* collider = nullptr;          // null for the default sphere of a Rigidbody
  engine::Vec3 point{0.0f};              // world, metres
  engine::Vec3 normal{0.0f};             // unit, facing the ray's origin
  float distance = 0.0f;                 // from the ray's origin, metres
};

class PhysicsSystem : public engine::System {
 public:
  // Up to this many bodies of the ignored object are passed through by one ray cast.
  static constexpr int kMaxIgnoredHits = 16;

  explicit PhysicsSystem(const WorldDesc& desc = {});
  ~PhysicsSystem() override;

  void step(float deltaTime) override;

  // The closest collider on the ray, skipping the colliders of `ignore` and its descendants
  // (the shooter's own). A zero direction or a distance that is not positive finds nothing.
  std::optional<RaycastHit> raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance,
                                    const engine::GameObject* ignore = nullptr);
  // The same on the segment from → to.
  std::optional<RaycastHit> linecast(engine::Vec3 from, engine::Vec3 to,
                                     const engine::GameObject* ignore = nullptr);

  // Bodies in the physics world or kept out of it for now (riders of a dynamic body).
  size_t bodyCount() const { return m_entries.size(); }
  // For inspection: masses, flags and velocities of bodies by id.
  const World& physicsWorld() const { return m_physics; }
  // Enabled terrains, in the order they were enabled.
  const std::vector<Terrain*>& terrains() const { return m_terrains; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class Terrain;

  // One body and the object it follows or moves.
  struct Entry {
    BodyId id;
    engine::GameObject* object = nullptr;
    Collider* collider = nullptr;  // null: a Rigidbody's default sphere
    Rigidbody* mover = nullptr;    // the Rigidbody that moves the body; null: static
    ColliderShape shape;           // as built, before scale
    engine::Vec3 scale{1.0f};      // the object's scale the shape was built with
    // The object's pose the body was last given or gave.
    engine::Vec3 position{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool riding = false;  // moved along by another body's Rigidbody: out of the world
  };

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addRigidbody(Rigidbody& rigidbody);
  void removeRigidbody(Rigidbody& rigidbody);
  void addTerrain(Terrain& terrain);
  void removeTerrain(Terrain& terrain);
  // Rebuilds the body of a registered collider whose shape was replaced (a reloaded terrain).
  void reattach(Collider& collider);

  // Gives bodies to Rigidbodies, sets each body's motion and keeps riders out, when the set of
  // colliders and Rigidbodies changed since the last call.
  void resolve();
  // Takes the Rigidbody off its body: a default sphere goes, a collider's body turns static.
  void release(Rigidbody& rigidbody);
  void setMover(Entry& entry, Rigidbody* mover);
  // resolve(), then fields, shapes and object poses into the bodies.
  void syncBodies();
  void writeBack();
  void deliverContacts();

  Entry* find(BodyId id);
  // A static body for the object's present pose.
  Entry& addEntry(engine::GameObject& object, Collider* collider, const ColliderShape& shape);
  void removeEntry(BodyId id);
  // A new body of another shape or scale, keeping motion and velocities.
  void rebuild(Entry& entry, const ColliderShape& shape, engine::Vec3 scale);
  // Shape, pose and activation of the entry as a static body.
  BodyDesc describeBody(const Entry& entry) const;

  World m_physics;
  std::vector<Entry> m_entries;
  std::vector<uint32_t> m_entryOfSlot;  // by BodyId::index: position in m_entries
  std::vector<Rigidbody*> m_rigidbodies;
  std::vector<Terrain*> m_terrains;
  std::vector<BodyId> m_dynamic;  // bodies written back after a step, parents first
  bool m_dirty = false;
};

// The world's physics system, added on first use.
PhysicsSystem& systemOf(engine::World& world);

}  // namespace physics
