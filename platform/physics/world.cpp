/*
 * Runs a Bullet simulation behind handles made of a slot index and a generation. Calls on a body
 * go through find, which turns its handle into a record or null, and null ends the call with no
 * effect or a default value. The record holds the wanted mass, kinematic state and gravity, and
 * applyMotion carries them into Bullet. Between calls, a body sits in Bullet's world exactly while
 * its record is enabled. Time is cut into fixed substeps, and rays into segments.
 */
#include "platform/physics/world.h"

#include "platform/physics/body_record.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_shape.h"
#include "platform/physics/contact_tracker.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <glm/geometric.hpp>

namespace physics {

namespace {

// Substeps whose remaining time is within this fraction of a substep still run, so that frame
// times that are exact multiples of the substep in decimal do not lose one to float rounding.
constexpr float kSubstepTolerance = 1e-3f;

// First segment of a long ray cast, metres; see World::raycast.
constexpr float kFirstRaySegment = 32.0f;
// Segments overlap by a collision margin, metres, so a surface right at a joint, where Bullet
// would start the next ray touching it, is still found.
constexpr float kRaySegmentOverlap = 0.05f;

// One place in the body table. The generation changes when its body is removed: after body {3, 1}
// goes, the next one in slot 3 is {3, 2}, and the old handle no longer matches.
struct Slot {
  uint32_t generation = 1;
  std::unique_ptr<BodyRecord> body;
};

// Bullet puts a body's origin at its centre of mass, so the owner's position is shifted by the
// centre turned into world axes. With position (10, 0, 0), a quarter turn about +y and centre (1,
// 0, 0), the origin is (10, 0, -1); getTransform undoes this.
btTransform bodyTransform(const Pose& pose, glm::vec3 centre) {
  return btTransform(toBt(pose.rotation), toBt(pose.position + pose.rotation * centre));
}

// The closest hit, except on one body.
class ClosestRayIgnoring : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRayIgnoring(const btVector3& from, const btVector3& to, const btCollisionObject* ignored)
      : ClosestRayResultCallback(from, to), m_ignored(ignored) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != m_ignored && ClosestRayResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject* m_ignored;
};

}  // namespace

struct World::Impl {
  explicit Impl(const WorldDesc& d) : desc(d) {
    world.setGravity(toBt(d.gravity));
    // Static bodies move only through setTransform, which updates their bounds itself, so the
    // step need not recompute the bounds of every sleeping tree and rock.
    world.setForceUpdateAllAabbs(false);
  }

  // Members are destroyed in reverse order, so the slots and their bodies go before the world,
  // whose own destructor still visits the objects left in it. They are taken out first.
  ~Impl() {
    for (Slot& slot : slots) {
      if (slot.body && slot.body->enabled) world.removeRigidBody(slot.body->rigid.get());
    }
  }

  BodyRecord* find(BodyId id) {
    if (id.isNull() || id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.body.get() : nullptr;
  }

  const BodyRecord* find(BodyId id) const { return const_cast<Impl*>(this)->find(id); }

  // Bullet's user index is -1 until set; addBody stores the slot index there. No generation check
  // is needed, as a body leaves Bullet's world before its slot is freed.
  const BodyRecord* owner(const btCollisionObject* object) const {
    const int index = object->getUserIndex();
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
    return slots[index].body.get();
  }

  // Brings Bullet's mass, flags and gravity in line with the record. Bullet files static and
  // dynamic bodies in different broadphase groups when they are added, so the body re-enters.
  void applyMotion(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.enabled) world.removeRigidBody(&rigid);
    const bool dynamic = body.isDynamic();
    const float mass = dynamic ? body.mass : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) body.shape->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // setMassProps changes only the local inertia; the world-space tensor, which depends on the
    // rotation, has to be rebuilt from it.
    rigid.updateInertiaTensor();
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!dynamic) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION, and a body that
    // stops being kinematic must be able to sleep again. Kinematic bodies stay awake because
    // Bullet skips sleeping ones when it works out their velocity from their movement.
    rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!dynamic && !body.kinematic) {
      rigid.setLinearVelocity(btVector3(0, 0, 0));
      rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    applyGravity(body);
    if (body.enabled) world.addRigidBody(&rigid);
  }

  // The flag stops addRigidBody from replacing the body's own gravity with the world's, so a body
  // without gravity stays so when applyMotion or setEnabled adds it again.
  void applyGravity(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.gravityEnabled) {
      rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      rigid.setGravity(world.getGravity());
    } else {
      rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      rigid.setGravity(btVector3(0, 0, 0));
    }
  }

  // The closest hit on one segment, its distance given as a fraction of the segment.
  std::optional<RayHit> castSegment(glm::vec3 from, glm::vec3 to,
                                    const btCollisionObject* skipped) const {
    ClosestRayIgnoring callback(toBt(from), toBt(to), skipped);
    // Bullet's default convex ray test is centimetres off on a 100 m ray; GJK stays within 1 mm.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(toBt(from), toBt(to), callback);
    if (!callback.hasHit()) return std::nullopt;
    const BodyRecord* body = owner(callback.m_collisionObject);
    if (!body) return std::nullopt;
    RayHit hit;
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction;
    hit.body = body->id;
    hit.userData = body->userData;
    return hit;
  }

  void substep() {
    for (Slot& slot : slots) {
      BodyRecord* body = slot.body.get();
      if (!body || !body->enabled || !body->isDynamic()) continue;
      // Saved before the step because Bullet's solver overwrites the velocities, and a contact
      // reports those from just before the touch.
      body->linearBefore = toGlm(body->rigid->getLinearVelocity());
      body->angularBefore = toGlm(body->rigid->getAngularVelocity());
    }
    // With 0 as its substep limit Bullet takes one step of exactly this length and keeps no time
    // of its own; World::step does that.
    world.stepSimulation(desc.substep, 0);
    contacts.afterSubstep(dispatcher, [this](const btCollisionObject* o) { return owner(o); });
  }

  WorldDesc desc;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  ContactTracker contacts;
  float pendingTime = 0.0f;  // seconds not yet simulated
};

World::World(const WorldDesc& desc) : m_impl(std::make_unique<Impl>(desc)) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it. A move hands over
// only the pointer, so the Bullet objects keep the addresses they hold of one another.
World::~World() = default;
World::World(World&&) noexcept = default;
World& World::operator=(World&&) noexcept = default;

BodyId World::addBody(const BodyDesc& desc) {
  Impl& impl = *m_impl;
  BulletShape shape = makeBulletShape(desc.shape, desc.scale);

  uint32_t index;
  if (!impl.freeSlots.empty()) {
    index = impl.freeSlots.back();
    impl.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(impl.slots.size());
    impl.slots.emplace_back();
  }
  Slot& slot = impl.slots[index];
  slot.body = std::make_unique<BodyRecord>();
  BodyRecord& body = *slot.body;
  body.id = {index, slot.generation};
  body.userData = desc.userData;
  body.terrain = std::holds_alternative<HeightfieldShape>(desc.shape);
  body.heightmap = std::move(shape.heightmap);
  body.shape = std::move(shape.shape);
  body.centre = shape.offset + desc.centre * glm::abs(desc.scale);
  body.mass = body.terrain ? 0.0f : std::max(0.0f, desc.mass);
  body.kinematic = desc.kinematic;
  body.gravityEnabled = desc.gravityEnabled;
  // False until setEnabled below, so that applyMotion neither removes nor adds the body, and
  // setEnabled, which returns early on an unchanged state, adds it once.
  body.enabled = false;

  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body.shape.get());
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setUserIndex(static_cast<int>(index));
  const btTransform transform = bodyTransform({desc.position, desc.rotation}, body.centre);
  body.rigid->setWorldTransform(transform);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms, so both
  // start equal; otherwise its first substep would see a jump from the origin.
  body.rigid->setInterpolationWorldTransform(transform);
  impl.applyMotion(body);
  setEnabled(body.id, desc.enabled);
  return body.id;
}

void World::removeBody(BodyId id) {
  BodyRecord* body = m_impl->find(id);
  if (!body) return;
  // Bullet holds a raw pointer, so the body must leave the world before reset destroys it.
  if (body->enabled) m_impl->world.removeRigidBody(body->rigid.get());
  m_impl->contacts.forget(id);
  Slot& slot = m_impl->slots[id.index];
  slot.body.reset();
  // The wrap goes to 1, so a slot never has generation 0.
  slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
  m_impl->freeSlots.push_back(id.index);
}

bool World::isValid(BodyId id) const {
  return m_impl->find(id) != nullptr;
}

void World::setEnabled(BodyId id, bool enabled) {
  BodyRecord* body = m_impl->find(id);
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (enabled) {
    m_impl->world.addRigidBody(body->rigid.get());
    body->rigid->activate();
  } else {
    m_impl->world.removeRigidBody(body->rigid.get());
    m_impl->contacts.forget(id);
  }
}

bool World::isEnabled(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body && body->enabled;
}

void World::setTransform(BodyId id, const Pose& pose) {
  BodyRecord* body = m_impl->find(id);
  if (!body) return;
  const btTransform transform = bodyTransform(pose, body->centre);
  body->rigid->setWorldTransform(transform);
  // A kinematic body keeps the old interpolation transform, and the next substep reads the
  // difference as velocity: 0.05 m moved in a substep of 1/120 s is 6 m/s. For other bodies both
  // transforms move together.
  if (!body->kinematic) body->rigid->setInterpolationWorldTransform(transform);
  body->rigid->activate();
  // Rays find bodies through their broadphase bounds, so a ray cast before the next step could
  // miss the moved body without this.
  if (body->enabled) m_impl->world.updateSingleAabb(body->rigid.get());
}

Pose World::getTransform(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  if (!body) return {};
  const btTransform& transform = body->rigid->getWorldTransform();
  const glm::quat rotation = toGlm(transform.getRotation());
  return {toGlm(transform.getOrigin()) - rotation * body->centre, rotation};
}

void World::setLinearVelocity(BodyId id, glm::vec3 velocity) {
  BodyRecord* body = m_impl->find(id);
  if (!body || !body->isDynamic()) return;
  body->rigid->setLinearVelocity(toBt(velocity));
  body->rigid->activate();
}

glm::vec3 World::linearVelocity(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body ? toGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void World::setAngularVelocity(BodyId id, glm::vec3 velocity) {
  BodyRecord* body = m_impl->find(id);
  if (!body || !body->isDynamic()) return;
  body->rigid->setAngularVelocity(toBt(velocity));
  body->rigid->activate();
}

glm::vec3 World::angularVelocity(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body ? toGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void World::applyImpulse(BodyId id, glm::vec3 impulse) {
  BodyRecord* body = m_impl->find(id);
  if (!body || !body->isDynamic()) return;
  body->rigid->applyCentralImpulse(toBt(impulse));
  body->rigid->activate();
}

void World::applyImpulse(BodyId id, glm::vec3 impulse, glm::vec3 point) {
  BodyRecord* body = m_impl->find(id);
  if (!body || !body->isDynamic()) return;
  // Bullet takes the point relative to the centre of mass, in world axes: (5, 1, 0) on a body
  // centred at (5, 0, 0) becomes (0, 1, 0).
  body->rigid->applyImpulse(toBt(impulse), toBt(point) - body->rigid->getCenterOfMassPosition());
  body->rigid->activate();
}

void World::setMass(BodyId id, float mass) {
  BodyRecord* body = m_impl->find(id);
  if (!body || body->terrain) return;
  // Negative and NaN masses both become 0, as std::max returns its first argument when the
  // comparison fails.
  body->mass = std::max(0.0f, mass);
  m_impl->applyMotion(*body);
}

float World::mass(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body ? body->mass : 0.0f;
}

void World::setKinematic(BodyId id, bool kinematic) {
  BodyRecord* body = m_impl->find(id);
  if (!body || body->kinematic == kinematic) return;
  body->kinematic = kinematic;
  m_impl->applyMotion(*body);
}

bool World::isKinematic(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body && body->kinematic;
}

void World::setGravityEnabled(BodyId id, bool enabled) {
  BodyRecord* body = m_impl->find(id);
  if (!body) return;
  body->gravityEnabled = enabled;
  m_impl->applyGravity(*body);
  body->rigid->activate();
}

bool World::isGravityEnabled(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body && body->gravityEnabled;
}

uint64_t World::userData(BodyId id) const {
  const BodyRecord* body = m_impl->find(id);
  return body ? body->userData : 0;
}

void World::setGravity(glm::vec3 gravity) {
  m_impl->world.setGravity(toBt(gravity));
  // Bullet passes the change only to awake bodies in the world; sleeping and disabled ones would
  // keep the old gravity.
  for (Slot& slot : m_impl->slots) {
    // Bodies that are not dynamic can be skipped: applyMotion reads the world's gravity again if
    // they become so.
    if (!slot.body || !slot.body->isDynamic()) continue;
    m_impl->applyGravity(*slot.body);
    slot.body->rigid->activate();
  }
}

glm::vec3 World::gravity() const {
  return toGlm(m_impl->world.getGravity());
}

std::optional<RayHit> World::raycast(glm::vec3 from, glm::vec3 to, BodyId ignore) const {
  const float length = glm::length(to - from);
  if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
  const glm::vec3 direction = (to - from) / length;
  const BodyRecord* ignored = m_impl->find(ignore);
  const btCollisionObject* skipped = ignored ? ignored->rigid.get() : nullptr;
  // Bullet's heightfield walks the whole ray even past a hit, so a long shot is cast in segments
  // of doubling length and stops at the first that hits: the closest hit lies in that one.
  float start = 0.0f;
  float segment = kFirstRaySegment;
  // A 100 m ray is cast as 0 to 32, 31.95 to 95.95 and 95.9 to 100. The last piece ends at the
  // given end point itself, free of the rounding in the other joints.
  while (true) {
    const bool last = start + segment >= length;
    const float end = last ? length : start + segment;
    std::optional<RayHit> hit =
        m_impl->castSegment(from + direction * start, last ? to : from + direction * end, skipped);
    if (hit) {
      // The fraction becomes metres from the ray's start: 0.5 on the segment from 31.95 to 95.95
      // gives 31.95 + 0.5 * 64 = 63.95.
      hit->distance = start + hit->distance * (end - start);
      return hit;
    }
    if (last) return std::nullopt;
    start = end - kRaySegmentOverlap;
    segment *= 2.0f;
  }
}

std::optional<RayHit> World::raycast(glm::vec3 from, glm::vec3 direction, float maxDistance,
                                     BodyId ignore) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  // The direction need not be unit length: (0, -2, 0) with maxDistance 10 is scaled by 5 and ends
  // 10 m below. An infinite maxDistance gives a non-finite end point, which the other overload
  // answers with no hit.
  return raycast(from, from + direction * (maxDistance / length), ignore);
}

// With substeps of 1/120 s, a dt of 0.02 runs two and carries 0.0033 s over; the same again runs
// two and carries 0.0067 s; the third call runs three.
void World::step(float dt) {
  Impl& impl = *m_impl;
  impl.contacts.beginStep();
  if (dt > 0.0f && std::isfinite(dt)) impl.pendingTime += dt;
  const float h = impl.desc.substep;
  int substeps = 0;
  while (impl.pendingTime >= h * (1.0f - kSubstepTolerance) && substeps < impl.desc.maxSubsteps) {
    impl.substep();
    // Clamped because the tolerance lets a substep run with slightly less than h pending.
    impl.pendingTime = std::max(0.0f, impl.pendingTime - h);
    ++substeps;
  }
  // When the cap ends the loop, whole substeps still due are dropped and the fraction is kept:
  // 0.105 s is 12.6 substeps, of which 8 run and 0.6 of one carries over.
  impl.pendingTime = std::fmod(impl.pendingTime, h);
  impl.contacts.endStep();
}

const std::vector<Contact>& World::contactsBegun() const {
  return m_impl->contacts.begun();
}

}  // namespace physics
