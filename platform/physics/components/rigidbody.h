// A Rigidbody puts its object under physics: the first collider on the same object (in component
// order, terrain excepted) becomes a dynamic body, and after each physics step the body's world
// pose is written back to the object. Moving the object in code teleports the body (its velocity
// is kept). A kinematic Rigidbody is moved by its object, like a static collider, but pushes
// dynamic bodies out of its way.
//
// A Rigidbody on an object without a collider gets a small sphere of its own
// (kDefaultSphereRadius before scale, at the object's origin) so that it still falls and lands.
// Further colliders of the object and the colliders of its descendants would fight the body they
// ride on, so while a dynamic Rigidbody moves them they are out of the physics world: no rays, no
// contacts. Descendants with a Rigidbody of their own (ragdoll parts) are bodies of their own.
// A second Rigidbody on the same object does nothing.
//
// The fields may be set in scenes or changed directly; the setters apply at once, field writes at
// the next physics step or ray cast. Velocities and forces act once the Rigidbody is enabled in
// an active object; before that they read zero and are ignored.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/physics/body_id.h"

namespace physics {

class PhysicsSystem;

enum class ForceMode {
  Impulse,         // N s: changes the velocity by impulse / mass
  VelocityChange,  // m/s: changes the velocity by this much whatever the mass
};

class Rigidbody : public engine::ComponentOf<Rigidbody> {
 public:
  static constexpr float kDefaultSphereRadius = 0.1f;  // metres
  static constexpr float kMinMass = 1e-3f;             // kg; smaller masses are raised to it

  static void describe(engine::Binding<Rigidbody>& b);

  float mass = 1.0f;  // kg
  bool useGravity = true;
  bool isKinematic = false;

  void setMass(float kilograms);
  void setUseGravity(bool enabled);
  void setIsKinematic(bool kinematic);

  engine::Vec3 velocity() const;  // m/s
  void setVelocity(engine::Vec3 metresPerSecond);
  engine::Vec3 angularVelocity() const;  // rad/s
  void setAngularVelocity(engine::Vec3 radiansPerSecond);
  // At the centre of mass; only dynamic bodies respond.
  void addForce(engine::Vec3 amount, ForceMode mode = ForceMode::Impulse);
  // At a world point, so the body also starts to spin.
  void addForceAtPosition(engine::Vec3 amount, engine::Vec3 worldPoint,
                          ForceMode mode = ForceMode::Impulse);

  // The body this Rigidbody moves; null while it moves none.
  BodyId body() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  // The system with this Rigidbody's body up to date; null while it moves none.
  PhysicsSystem* live() const;
  // Gives the body the fields' values.
  void apply(PhysicsSystem& system) const;

  BodyId m_body;
  bool m_ownSphere = false;  // m_body is the default sphere, not a collider's
};

}  // namespace physics
