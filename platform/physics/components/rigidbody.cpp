/*
 * Passes a Rigidbody's fields, velocities and forces to the body that the PhysicsSystem keeps for
 * it. Enabling registers the component with its world's system. The setters, velocity calls and
 * forces all go through live(), which lets the system settle who owns which body, checks that
 * m_body is set and then applies the fields. Without a body, reads give zero and forces do
 * nothing, while field values stay in the component.
 */
#include "platform/physics/components/rigidbody.h"

#include "platform/engine/component_type.h"
#include "platform/physics/components/physics_system.h"

#include <algorithm>

namespace physics {

void Rigidbody::describe(engine::Binding<Rigidbody>& b) {
  b.name("Rigidbody")
      .field("mass", &Rigidbody::mass)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::onEnable() {
  systemOf(*world()).addRigidbody(*this);
}

// Looks the system up instead of calling systemOf(), so that disabling never adds one to the
// world.
void Rigidbody::onDisable() {
  if (auto* system = world()->system<PhysicsSystem>()) system->removeRigidbody(*this);
}

PhysicsSystem* Rigidbody::live() const {
  engine::World* w = world();
  PhysicsSystem* system = w ? w->system<PhysicsSystem>() : nullptr;
  if (!system) return nullptr;
  // Must come before the null check, because resolving can give this Rigidbody a body or take it
  // away.
  system->resolve();
  if (m_body.isNull()) return nullptr;
  // Fields written directly reach the body before it is used.
  apply(*system);
  return system;
}

// Compares each value first, so unchanged fields cause no writes to the world.
void Rigidbody::apply(PhysicsSystem& system) const {
  World& bodies = system.m_physics;
  if (bodies.isKinematic(m_body) != isKinematic) {
    bodies.setKinematic(m_body, isKinematic);
    // Riders and the write-back order depend on it.
    system.m_dirty = true;
  }
  if (bodies.isGravityEnabled(m_body) != useGravity) bodies.setGravityEnabled(m_body, useGravity);
  // A mass of 0 or -5 becomes 0.001 kg. With the minimum as first argument, NaN gives the minimum
  // too.
  const float kilograms = std::max(kMinMass, mass);
  if (bodies.mass(m_body) != kilograms) bodies.setMass(m_body, kilograms);
}

void Rigidbody::setMass(float kilograms) {
  mass = kilograms;
  live();
}

void Rigidbody::setUseGravity(bool enabled) {
  useGravity = enabled;
  live();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  isKinematic = kinematic;
  // live() resolves before it applies the new flag, so the m_dirty set by apply() would otherwise
  // wait for a later call. The second resolve() settles the riders now.
  if (PhysicsSystem* system = live()) system->resolve();
}

BodyId Rigidbody::body() const {
  return live() ? m_body : BodyId{};
}

engine::Vec3 Rigidbody::velocity() const {
  PhysicsSystem* system = live();
  return system ? system->m_physics.linearVelocity(m_body) : engine::Vec3(0.0f);
}

void Rigidbody::setVelocity(engine::Vec3 metresPerSecond) {
  if (PhysicsSystem* system = live()) system->m_physics.setLinearVelocity(m_body, metresPerSecond);
}

engine::Vec3 Rigidbody::angularVelocity() const {
  PhysicsSystem* system = live();
  return system ? system->m_physics.angularVelocity(m_body) : engine::Vec3(0.0f);
}

void Rigidbody::setAngularVelocity(engine::Vec3 radiansPerSecond) {
  if (PhysicsSystem* system = live()) {
    system->m_physics.setAngularVelocity(m_body, radiansPerSecond);
  }
}

void Rigidbody::addForce(engine::Vec3 amount, ForceMode mode) {
  PhysicsSystem* system = live();
  if (!system) return;
  World& bodies = system->m_physics;
  // A velocity change becomes an impulse through the body's own mass, which already has the
  // minimum applied: 3 m/s on 2 kg is 6 N s.
  bodies.applyImpulse(m_body, mode == ForceMode::Impulse ? amount : amount * bodies.mass(m_body));
}

void Rigidbody::addForceAtPosition(engine::Vec3 amount, engine::Vec3 worldPoint, ForceMode mode) {
  PhysicsSystem* system = live();
  if (!system) return;
  World& bodies = system->m_physics;
  const engine::Vec3 impulse = mode == ForceMode::Impulse ? amount : amount * bodies.mass(m_body);
  bodies.applyImpulse(m_body, impulse, worldPoint);
}

}  // namespace physics
