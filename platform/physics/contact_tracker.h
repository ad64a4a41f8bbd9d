#pragma once

// Internal to the physics library: turns Bullet's contact manifolds into collision-enter events.

#include "platform/physics/body_id.h"
#include "platform/physics/body_record.h"
#include "platform/physics/world.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace physics {

class ContactTracker {
 public:
  using Resolve = std::function<const BodyRecord*(const btCollisionObject*)>;

  // Starts a step's list of begun contacts.
  void beginStep();
  // Reads the manifolds left by one substep; pairs touching now and not after the previous
  // substep are added to the step's list once.
  void afterSubstep(btDispatcher& dispatcher, const Resolve& resolve);
  // Sorts the step's list.
  void endStep();
  // A body that left the world touches nothing; coming back is a new touch.
  void forget(BodyId id);

  const std::vector<Contact>& begun() const { return m_begun; }

 private:
  using Pair = std::pair<BodyId, BodyId>;

  std::set<Pair> m_touching;
  std::set<Pair> m_begunPairs;
  std::vector<Contact> m_begun;
};

}  // namespace physics
