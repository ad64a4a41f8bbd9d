/*
 * Passes a component's enabling, routines and delayed calls on to its world. Without a world,
 * starting or cancelling work does nothing, and a destroyed component can't start new work but can
 * still stop what it has.
 */
#include "platform/engine/component.h"

#include "platform/engine/world.h"

namespace engine {

void Component::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  World* w = world();
  // The flag is already stored, so in an inactive object only the world's enable or disable step
  // is skipped.
  if (!w || m_destroyed || !m_object->activeInHierarchy()) return;
  if (enabled) {
    w->enableComponent(*this);
  } else {
    w->disableComponent(*this);
  }
}

void Component::startRoutine(Routine routine) {
  if (World* w = world(); w && !m_destroyed) w->scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
  if (World* w = world()) w->scheduler().stopRoutines(*this);
}

void Component::invoke(std::function<void()> action, float delaySeconds) {
  if (World* w = world(); w && !m_destroyed) {
    w->scheduler().invoke(*this, std::move(action), delaySeconds);
  }
}

void Component::cancelInvokes() {
  if (World* w = world()) w->scheduler().cancelInvokes(*this);
}

}  // namespace engine
