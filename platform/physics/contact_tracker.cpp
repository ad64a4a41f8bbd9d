/*
 * Turns the contact manifolds Bullet leaves after each substep into one list of newly begun
 * contacts per step. A step calls beginStep(), then afterSubstep() for each substep, then
 * endStep(). The set of touching pairs outlives the step, so bodies that stay in contact are not
 * reported again.
 */
#include "platform/physics/contact_tracker.h"

#include "platform/physics/bullet_convert.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>
#include <glm/geometric.hpp>
#include <tuple>

namespace physics {

namespace {

// Velocity of the body's material at a world point: linear part plus spin crossed with the arm
// from the centre of mass. Dynamic bodies use the stored earlier velocities, since the solver has
// already changed the live ones.
glm::vec3 velocityAt(const BodyRecord& body, glm::vec3 point) {
  const btRigidBody& rigid = *body.rigid;
  const glm::vec3 arm = point - toGlm(rigid.getCenterOfMassPosition());
  if (body.isDynamic()) return body.linearBefore + glm::cross(body.angularBefore, arm);
  return toGlm(rigid.getLinearVelocity()) + glm::cross(toGlm(rigid.getAngularVelocity()), arm);
}

// Bullet's distance is negative where shapes overlap, so the smallest is the deepest: -0.02 wins
// over 0.01. Null when the manifold has no points.
const btManifoldPoint* deepestPoint(const btPersistentManifold& manifold) {
  const btManifoldPoint* deepest = nullptr;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& p = manifold.getContactPoint(i);
    if (!deepest || p.getDistance() < deepest->getDistance()) deepest = &p;
  }
  return deepest;
}

}  // namespace

void ContactTracker::beginStep() {
  m_begun.clear();
  m_begunPairs.clear();
}

void ContactTracker::afterSubstep(btDispatcher& dispatcher, const Resolve& resolve) {
  std::set<Pair> touching;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const btManifoldPoint* deepest = deepestPoint(manifold);
    // A manifold can exist while only the bounding boxes overlap; without points that is no touch.
    if (!deepest) continue;
    const BodyRecord* a = resolve(manifold.getBody0());
    const BodyRecord* b = resolve(manifold.getBody1());
    if (!a || !b || (!a->isDynamic() && !b->isDynamic())) continue;
    // Bullet's normal points from body 1 towards body 0.
    glm::vec3 normal = toGlm(deepest->m_normalWorldOnB);
    // Ordering by id gives a pair one key whichever way round Bullet lists it. The normal flips
    // along, so it points from b towards a in either case.
    if (b->id < a->id) {
      std::swap(a, b);
      normal = -normal;
    }
    const Pair pair{a->id, b->id};
    touching.insert(pair);
    // The pair is already noted as touching above, even when it is not reported. m_begunPairs
    // stops a second report when a pair has several manifolds, or parts and meets again within one
    // step.
    if (m_touching.count(pair) > 0 || !m_begunPairs.insert(pair).second) continue;
    const glm::vec3 point =
        0.5f * (toGlm(deepest->getPositionWorldOnA()) + toGlm(deepest->getPositionWorldOnB()));
    Contact contact;
    contact.a = a->id;
    contact.b = b->id;
    contact.userDataA = a->userData;
    contact.userDataB = b->userData;
    contact.point = point;
    contact.normal = normal;
    contact.relativeVelocity = velocityAt(*a, point) - velocityAt(*b, point);
    contact.impulse = deepest->getAppliedImpulse();
    m_begun.push_back(contact);
  }
  // Replaced as a whole, so pairs that parted drop out and their next touch counts as new.
  m_touching = std::move(touching);
}

void ContactTracker::endStep() {
  // Makes the order of events independent of the order of Bullet's manifolds.
  std::sort(m_begun.begin(), m_begun.end(), [](const Contact& l, const Contact& r) {
    return std::tie(l.a, l.b) < std::tie(r.a, r.b);
  });
}

void ContactTracker::forget(BodyId id) {
  std::erase_if(m_touching, [id](const Pair& p) { return p.first == id || p.second == id; });
}

}  // namespace physics
