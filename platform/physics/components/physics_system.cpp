/*
 * Keeps physics bodies and game objects in step. A frame pushes changed object poses and shapes
 * into the bodies, simulates, writes the dynamic bodies' poses back and then runs the collision
 * hooks; ray casts do the same push first. Bodies are described by the dense array m_entries,
 * reached from a BodyId through m_entryOfSlot, and both must change together. Adding or removing
 * colliders and rigidbodies sets m_dirty, and resolve() then decides which Rigidbody moves which
 * body.
 */
#include "platform/physics/components/physics_system.h"

#include "platform/physics/components/rigidbody.h"
#include "platform/physics/components/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace physics {

namespace {

// Marks a body slot in m_entryOfSlot that has no entry.
constexpr uint32_t kNoEntry = UINT32_MAX;
const engine::Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// An object counts as within itself.
bool isWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

// An object's world pose in one walk up its parents. Transform's own getters walk the chain
// once for each of position, rotation and scale, through 4 × 4 matrices; this runs for every
// body before every ray cast, at a third of their cost. It agrees with them but for a skew that
// rotated parents with uneven scales would give, which no body can take anyway.
struct WorldPose {
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale;
};

WorldPose worldPoseOf(const engine::GameObject& object) {
  const engine::Transform& t = object.transform();
  WorldPose pose{t.localPosition(), t.localRotation(), t.localScale()};
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) {
    const engine::Transform& pt = p->transform();
    // Scale, then rotation, then translation: a child at local (1, 0, 0) under an unrotated parent
    // at (10, 0, 0) with scale 2 lands at (12, 0, 0).
    pose.position = pt.localPosition() + pt.localRotation() * (pt.localScale() * pose.position);
    pose.rotation = pt.localRotation() * pose.rotation;
    pose.scale = pt.localScale() * pose.scale;
  }
  // Products of quaternions drift from unit length; a root's rotation is used as it stands.
  if (object.parent()) pose.rotation = glm::normalize(pose.rotation);
  return pose;
}

int depthOf(const engine::GameObject& object) {
  int depth = 0;
  for (const engine::GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

void notify(engine::GameObject& object, const engine::Collision& collision) {
  // Checked at delivery, since a hook run for an earlier event may have destroyed or deactivated
  // this object.
  if (object.isDestroyed() || !object.activeInHierarchy()) return;
  // Copied: a hook may add or destroy components.
  const std::vector<std::shared_ptr<engine::Component>> components = object.components();
  for (const auto& c : components) {
    if (!c->isDestroyed() && c->isActiveAndEnabled()) c->onCollisionEnter(collision);
  }
}

}  // namespace

PhysicsSystem& systemOf(engine::World& world) {
  if (auto* s = world.system<PhysicsSystem>()) return *s;
  return world.addSystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem::PhysicsSystem(const WorldDesc& desc) : m_physics(desc) {}

PhysicsSystem::~PhysicsSystem() = default;

// ---------------------------------------------------------------- the frame

void PhysicsSystem::step(float deltaTime) {
  // The order matters: the simulation needs current poses, and the hooks come last so that they
  // see the objects where this step put them.
  syncBodies();
  m_physics.step(deltaTime);
  writeBack();
  deliverContacts();
}

void PhysicsSystem::syncBodies() {
  for (Rigidbody* rigidbody : m_rigidbodies) {
    // Rigidbodies without a body are passed over here; resolve() finds them one, and setMover()
    // applies them then.
    if (!rigidbody->m_body.isNull()) rigidbody->apply(*this);
  }
  // Has to precede the loop below, because it may add and remove entries.
  resolve();
  for (Entry& e : m_entries) {
    const WorldPose pose = worldPoseOf(*e.object);
    const engine::Vec3 scale = e.shape.positionOnly ? engine::Vec3(1.0f) : pose.scale;
    if (e.collider) {
      const std::optional<ColliderShape> shape = e.collider->colliderShape();
      if (shape && (!sameShape(*shape, e.shape) || scale != e.scale)) {
        // rebuild() reads the current pose itself and keeps the entry in its place, so the loop
        // can go straight on to the next one.
        rebuild(e, *shape, scale);
        continue;
      }
    } else if (scale != e.scale) {
      // An entry without a collider is a Rigidbody's own sphere, whose shape is fixed; only its
      // scale can change.
      rebuild(e, e.shape, scale);
      continue;
    }
    const engine::Quat rotation = e.shape.positionOnly ? kIdentity : pose.rotation;
    // An exact comparison with the last known pose, so a body is repositioned only when its object
    // was moved from outside the simulation.
    if (pose.position != e.position || rotation != e.rotation) {
      e.position = pose.position;
      e.rotation = rotation;
      m_physics.setTransform(e.id, {pose.position, rotation});
    }
  }
}

void PhysicsSystem::writeBack() {
  // m_dynamic is sorted with parents first, so a child's world pose is set after its parent has
  // moved.
  for (BodyId id : m_dynamic) {
    const Entry* e = find(id);
    if (!e) continue;
    const Pose pose = m_physics.getTransform(id);
    engine::Transform& t = e->object->transform();
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
  }
  // Read back once every object is placed: a parent written after its child would move it.
  for (BodyId id : m_dynamic) {
    if (Entry* e = find(id)) {
      // Stored as worldPoseOf() computes it, not as physics returned it: rounding between the two
      // would look like a move at the next syncBodies().
      const WorldPose pose = worldPoseOf(*e->object);
      e->position = pose.position;
      e->rotation = pose.rotation;
    }
  }
}

void PhysicsSystem::deliverContacts() {
  const std::vector<Contact>& contacts = m_physics.contactsBegun();
  if (contacts.empty()) return;
  // Gathered first: the hooks may move, deactivate or destroy any of the objects. The shared
  // pointers keep every object an event names alive until the last event is delivered.
  struct Event {
    std::shared_ptr<engine::GameObject> a;
    std::shared_ptr<engine::GameObject> b;
    engine::Vec3 point;
    engine::Vec3 relativeVelocity;  // of a minus that of b
  };
  std::vector<Event> events;
  for (const Contact& c : contacts) {
    const Entry* a = find(c.a);
    const Entry* b = find(c.b);
    // Contacts between two bodies of one object are not reported.
    if (!a || !b || a->object == b->object) continue;
    // Objects with several bodies may touch at several places; the first contact of a pair, in
    // either order, stands for all of them in this step.
    const bool seen = std::any_of(events.begin(), events.end(), [&](const Event& e) {
      return (e.a.get() == a->object && e.b.get() == b->object) ||
             (e.a.get() == b->object && e.b.get() == a->object);
    });
    if (seen) continue;
    events.push_back({a->object->shared_from_this(), b->object->shared_from_this(), c.point,
                      c.relativeVelocity});
  }
  for (const Event& e : events) {
    // Each side gets the other's velocity relative to its own. If a moves at 3 m/s into a resting
    // b, a is told -3 and b is told +3 along that axis.
    notify(*e.a, {e.b.get(), e.point, -e.relativeVelocity});
    notify(*e.b, {e.a.get(), e.point, e.relativeVelocity});
  }
}

// ---------------------------------------------------------------- rays

std::optional<RaycastHit> PhysicsSystem::raycast(engine::Vec3 origin, engine::Vec3 direction,
                                                 float maxDistance,
                                                 const engine::GameObject* ignore) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused too. An infinite distance also gives no
  // hit.
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length * maxDistance)) {
    return std::nullopt;
  }
  // The direction need not be a unit vector: (0, 0, 2) with a maxDistance of 10 ends 10 m along z.
  return linecast(origin, origin + direction * (maxDistance / length), ignore);
}

std::optional<RaycastHit> PhysicsSystem::linecast(engine::Vec3 from, engine::Vec3 to,
                                                  const engine::GameObject* ignore) {
  syncBodies();
  // Each body of the ignored object that the ray meets is passed by casting on from where it
  // was struck, skipping it. A ray that starts inside a body does not strike it.
  engine::Vec3 start = from;
  BodyId skipped;
  // The bound keeps the loop finite: after kMaxIgnoredHits + 1 casts that all struck the ignored
  // object, the result is a miss.
  for (int i = 0; i <= kMaxIgnoredHits; ++i) {
    const std::optional<physics::RayHit> hit = m_physics.raycast(start, to, skipped);
    if (!hit) return std::nullopt;
    const Entry* e = find(hit->body);
    if (!e) return std::nullopt;
    if (!ignore || !isWithin(*e->object, *ignore)) {
      // Measured from the caller's starting point, not from where the last cast resumed.
      return RaycastHit{e->object, e->collider, hit->point, hit->normal,
                        glm::distance(from, hit->point)};
    }
    start = hit->point;
    skipped = hit->body;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- components

void PhysicsSystem::addCollider(Collider& collider) {
  // Set even when there is no shape yet, so that reattach() can give the collider a body later.
  collider.m_registered = true;
  if (std::optional<ColliderShape> shape = collider.colliderShape()) {
    collider.m_body = addEntry(collider.gameObject(), &collider, *shape).id;
  }
  m_dirty = true;
}

void PhysicsSystem::removeCollider(Collider& collider) {
  collider.m_registered = false;
  if (collider.m_body.isNull()) return;
  // The Rigidbody must let go of a body that is about to vanish; the next resolve() finds it
  // another collider or its own sphere.
  if (Entry* e = find(collider.m_body); e && e->mover) e->mover->m_body = {};
  removeEntry(collider.m_body);
  collider.m_body = {};
  m_dirty = true;
}

void PhysicsSystem::addRigidbody(Rigidbody& rigidbody) {
  m_rigidbodies.push_back(&rigidbody);
  m_dirty = true;
}

void PhysicsSystem::removeRigidbody(Rigidbody& rigidbody) {
  std::erase(m_rigidbodies, &rigidbody);
  // Gives a collider's body back as a static one, or removes the Rigidbody's own sphere.
  release(rigidbody);
  m_dirty = true;
}

void PhysicsSystem::addTerrain(Terrain& terrain) {
  m_terrains.push_back(&terrain);
}

void PhysicsSystem::removeTerrain(Terrain& terrain) {
  std::erase(m_terrains, &terrain);
}

void PhysicsSystem::reattach(Collider& collider) {
  if (!collider.m_registered) return;
  // Makes the body afresh from the current shape, or leaves none if there is no shape now. A
  // Rigidbody that moved the old body is attached again by the next resolve().
  removeCollider(collider);
  addCollider(collider);
}

// ---------------------------------------------------------------- who moves which body

void PhysicsSystem::resolve() {
  if (!m_dirty) return;
  m_dirty = false;
  std::unordered_map<const engine::GameObject*, Rigidbody*> rigidbodyOf;
  // emplace() keeps the first Rigidbody registered for an object; a further one on the same object
  // is released below and moves nothing.
  for (Rigidbody* rigidbody : m_rigidbodies)
    rigidbodyOf.emplace(&rigidbody->gameObject(), rigidbody);

  for (Rigidbody* rigidbody : m_rigidbodies) {
    engine::GameObject& object = rigidbody->gameObject();
    if (rigidbodyOf[&object] != rigidbody) {
      release(*rigidbody);
      continue;
    }
    Collider* primary = nullptr;
    // The first movable collider with a body, in component order, is the one the Rigidbody moves.
    for (const auto& c : object.components()) {
      auto* collider = dynamic_cast<Collider*>(c.get());
      if (collider && !collider->m_body.isNull() && collider->movable()) {
        primary = collider;
        break;
      }
    }
    if (primary) {
      if (rigidbody->m_body == primary->m_body) continue;
      // Released before find(), because removing an own sphere can shift entries within m_entries
      // and leave an earlier pointer on the wrong one.
      release(*rigidbody);
      setMover(*find(primary->m_body), rigidbody);
    } else if (!rigidbody->m_ownSphere) {
      release(*rigidbody);
      const ColliderShape sphere{SphereShape{Rigidbody::kDefaultSphereRadius}, {}, false};
      setMover(addEntry(object, nullptr, sphere), rigidbody);
      rigidbody->m_ownSphere = true;
    }
  }

  m_dynamic.clear();
  for (Entry& e : m_entries) {
    bool riding = false;
    if (!e.mover) {
      // A body without a mover rides when its object or an ancestor has a dynamic Rigidbody. It is
      // then disabled, so a second collider on a dynamic object takes no part in rays or contacts.
      // A kinematic Rigidbody does not cause this.
      for (const engine::GameObject* o = e.object; o && !riding; o = o->parent()) {
        auto it = rigidbodyOf.find(o);
        riding = it != rigidbodyOf.end() && !it->second->m_body.isNull() &&
                 !m_physics.isKinematic(it->second->m_body);
      }
    }
    if (riding != e.riding) {
      e.riding = riding;
      m_physics.setEnabled(e.id, !riding);
    }
    if (e.mover && !m_physics.isKinematic(e.id)) m_dynamic.push_back(e.id);
  }
  // writeBack() relies on this order: a parent placed after its child would carry the child away
  // from its body.
  std::stable_sort(m_dynamic.begin(), m_dynamic.end(), [this](BodyId a, BodyId b) {
    return depthOf(*find(a)->object) < depthOf(*find(b)->object);
  });
}

// Undoes setMover(): an own sphere goes away entirely, while a collider's body stays in the world
// without a mover. Does nothing for a Rigidbody that has no body.
void PhysicsSystem::release(Rigidbody& rigidbody) {
  if (rigidbody.m_body.isNull()) return;
  if (rigidbody.m_ownSphere) {
    removeEntry(rigidbody.m_body);
  } else if (Entry* e = find(rigidbody.m_body)) {
    setMover(*e, nullptr);
  }
  rigidbody.m_body = {};
  rigidbody.m_ownSphere = false;
}

void PhysicsSystem::setMover(Entry& entry, Rigidbody* mover) {
  entry.mover = mover;
  if (mover) {
    mover->m_body = entry.id;
    mover->apply(*this);
  } else {
    // Mass 0 makes the body static again, as it was before a Rigidbody took it.
    m_physics.setKinematic(entry.id, false);
    m_physics.setMass(entry.id, 0.0f);
    m_physics.setGravityEnabled(entry.id, true);
  }
}

// ---------------------------------------------------------------- bodies

PhysicsSystem::Entry* PhysicsSystem::find(BodyId id) {
  if (id.isNull() || id.index >= m_entryOfSlot.size()) return nullptr;
  const uint32_t at = m_entryOfSlot[id.index];
  // The whole id is compared, generation included, so an old handle to slot 3 finds nothing once a
  // newer body occupies that slot.
  if (at == kNoEntry || m_entries[at].id != id) return nullptr;
  return &m_entries[at];
}

// The returned reference holds only until the next entry is added or removed, since m_entries may
// reallocate or reorder.
PhysicsSystem::Entry& PhysicsSystem::addEntry(engine::GameObject& object, Collider* collider,
                                              const ColliderShape& shape) {
  Entry e;
  e.object = &object;
  e.collider = collider;
  e.shape = shape;
  const WorldPose pose = worldPoseOf(object);
  e.position = pose.position;
  e.rotation = shape.positionOnly ? kIdentity : pose.rotation;
  e.scale = shape.positionOnly ? engine::Vec3(1.0f) : pose.scale;
  e.id = m_physics.addBody(describeBody(e));
  if (e.id.index >= m_entryOfSlot.size()) m_entryOfSlot.resize(e.id.index + 1, kNoEntry);
  // Taken before the push, when the size equals the index the new entry will get.
  m_entryOfSlot[e.id.index] = static_cast<uint32_t>(m_entries.size());
  m_entries.push_back(e);
  return m_entries.back();
}

void PhysicsSystem::removeEntry(BodyId id) {
  if (!find(id)) return;
  const uint32_t at = m_entryOfSlot[id.index];
  m_physics.removeBody(id);
  m_entryOfSlot[id.index] = kNoEntry;
  // The last entry fills the gap so that the array stays dense: removing index 1 of 5 moves entry
  // 4 to index 1 and points its slot there. Entry order is therefore not stable.
  if (at + 1 != m_entries.size()) {
    m_entries[at] = m_entries.back();
    m_entryOfSlot[m_entries[at].id.index] = at;
  }
  m_entries.pop_back();
}

// Replaces the body under an entry that stays where it is in m_entries. The new body has a new id,
// so each holder of the old one (slot table, collider, mover, m_dynamic) is updated here; one left
// out would hold a stale handle.
void PhysicsSystem::rebuild(Entry& entry, const ColliderShape& shape, engine::Vec3 scale) {
  const BodyId old = entry.id;
  const WorldPose pose = worldPoseOf(*entry.object);
  entry.shape = shape;
  entry.scale = scale;
  entry.position = pose.position;
  entry.rotation = shape.positionOnly ? kIdentity : pose.rotation;
  BodyDesc desc = describeBody(entry);
  // describeBody() yields a static body, so what the Rigidbody had set is read from the old body,
  // before it is removed. Velocities are carried over too, so resizing a moving object does not
  // stop it.
  desc.mass = m_physics.mass(old);
  desc.kinematic = m_physics.isKinematic(old);
  desc.gravityEnabled = m_physics.isGravityEnabled(old);
  const glm::vec3 linear = m_physics.linearVelocity(old);
  const glm::vec3 angular = m_physics.angularVelocity(old);
  m_physics.removeBody(old);
  m_entryOfSlot[old.index] = kNoEntry;
  entry.id = m_physics.addBody(desc);
  m_physics.setLinearVelocity(entry.id, linear);
  m_physics.setAngularVelocity(entry.id, angular);

  if (entry.id.index >= m_entryOfSlot.size()) m_entryOfSlot.resize(entry.id.index + 1, kNoEntry);
  // The index comes from the entry's address, so `entry` must be an element of m_entries and not a
  // copy.
  m_entryOfSlot[entry.id.index] = static_cast<uint32_t>(&entry - m_entries.data());
  if (entry.collider) entry.collider->m_body = entry.id;
  if (entry.mover) entry.mover->m_body = entry.id;
  std::replace(m_dynamic.begin(), m_dynamic.end(), old, entry.id);
}

// Mass, kinematic and gravity stay at BodyDesc's defaults, so a new body starts static until
// setMover() or rebuild() gives it more.
BodyDesc PhysicsSystem::describeBody(const Entry& entry) const {
  BodyDesc desc;
  desc.shape = entry.shape.shape;
  desc.centre = entry.shape.centre;
  desc.position = entry.position;
  desc.rotation = entry.rotation;
  desc.scale = entry.scale;
  // A riding body is created disabled, so a rebuild does not bring it back into the world.
  desc.enabled = !entry.riding;
  return desc;
}

}  // namespace physics
