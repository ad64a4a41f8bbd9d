// A fired bullet (tag "Bullet"). When it starts it takes its settings from the loadout, casts a
// first detection ray of `firstRayLength` along its flight (what that ray finds is announced to
// the bullet-time camera; it strikes nothing), and sets off along its forward direction at
// launchForce / mass. Each frame it falls with `gravity` and casts a ray from where it was to
// where it is now, so however fast it flies it cannot pass through a thin collider unseen. The
// first collider on that ray is struck (see strike.h) and the bullet is gone at the end of the
// frame; a bullet that strikes nothing is destroyed after `lifetime` seconds.
//
// Where it strikes it leaves a template facing out of the surface: `hitImpact` on a collider with
// a hit marker (an animal), `impact` on anything else (ground, rocks, trees), so every shot shows
// where it went.
//
// Flight runs on scaled game time: a paused game holds its bullets in the air.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/shooter/tuning.h"

namespace shooter {

class Bullet : public engine::ComponentOf<Bullet> {
 public:
  static constexpr const char* kTag = "Bullet";

  static void describe(engine::Binding<Bullet>& b);

  // The object whose colliders the bullet passes through: the rig that fired it.
  void setShooter(engine::GameObject* shooter);
  engine::Vec3 velocity() const { return m_velocity; }
  // True once the bullet struck a collider (it is destroyed at the end of that frame).
  bool hasStruck() const { return m_struck; }

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

  float launchForce = 300.0f;      // N s along the forward direction
  int32_t hitForce = 200;          // N s passed to a struck rigid body
  float firstRayLength = 1000.0f;  // metres
  float mass = 0.5f;               // kg; muzzle speed = launchForce / mass
  float gravity = 9.81f;           // m/s², downwards
  float lifetime = 3.0f;           // seconds of game time
  engine::PrefabAsset impact;      // left where it strikes the ground or scenery; none if empty
  engine::PrefabAsset hitImpact;   // left where it strikes a marked collider; none if empty

 private:
  void detectTarget();
  void leaveImpact(engine::GameObject& struck, engine::Vec3 point, engine::Vec3 normal);

  engine::Ref<engine::GameObject> m_shooter;
  engine::Vec3 m_velocity{0.0f};
  float m_age = 0.0f;
  bool m_struck = false;
};

}  // namespace shooter
