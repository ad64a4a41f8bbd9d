/*
 * Flies a bullet by stepping its velocity and testing the segment covered in each step. Starting
 * fixes the tuned settings, derives the velocity from them and may hand the bullet to the
 * bullet-time camera. Each update then either moves the bullet on or, at the first collider,
 * passes on the strike, leaves an impact and requests destruction. The shooter has to be set
 * before the start, because both the detection ray and the flight rays leave that object out.
 */
#include "platform/shooter/bullet.h"

#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/physics/components/physics_system.h"
#include "platform/render/tracer.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/head_hit_marker.h"
#include "platform/shooter/strike.h"

#include <algorithm>

namespace shooter {

namespace {
// Metres off the surface struck, so a puff is not cut in half by the ground.
constexpr float kImpactLift = 0.05f;
}  // namespace

void Bullet::describe(engine::Binding<Bullet>& b) {
  b.name("Bullet")
      .field("launchForce", &Bullet::launchForce)
      .field("hitForce", &Bullet::hitForce)
      .field("firstRayLength", &Bullet::firstRayLength)
      .field("mass", &Bullet::mass)
      .field("gravity", &Bullet::gravity)
      .field("lifetime", &Bullet::lifetime)
      .field("impact", &Bullet::impact)
      .field("hitImpact", &Bullet::hitImpact);
}

void Bullet::setShooter(engine::GameObject* shooter) {
  m_shooter = shooter ? shooter->ref() : engine::Ref<engine::GameObject>();
}

void Bullet::onAwake() {
  gameObject().setTag(kTag);
}

void Bullet::onStart() {
  // Tuning comes first: the velocity below uses the tuned force and detectTarget the tuned ray
  // length.
  BulletSettings settings{launchForce, hitForce, firstRayLength};
  tuning().tuneBullet(*world(), settings);
  launchForce = settings.launchForce;
  hitForce = settings.hitForce;
  firstRayLength = settings.firstRayLength;
  // With the defaults, 300 / 0.5 gives 600 m/s. The floor on mass avoids a division by zero.
  m_velocity = transform().forward() * (launchForce / std::max(mass, 1e-6f));
  detectTarget();
}

void Bullet::detectTarget() {
  BulletTimeCamera* camera = world()->findObjectOfType<BulletTimeCamera>();
  if (!camera) return;
  // This ray is straight while the flight drops with gravity, so it only predicts the target. Its
  // nearest collider must itself carry a marker: an unmarked rock in front means no show.
  auto hit = physics::systemOf(*world()).raycast(transform().position(), transform().forward(),
                                                 firstRayLength, m_shooter.get());
  if (!hit) return;
  engine::GameObject& target = *hit->object;
  if (!target.getComponent<BodyHitMarker>() && !target.getComponent<HeadHitMarker>()) return;
  if (!camera->showsShotAt(target)) return;
  camera->followBullet(gameObject(), target.transform().root()->gameObject());
}

void Bullet::leaveImpact(engine::GameObject& struck, engine::Vec3 point, engine::Vec3 normal) {
  const bool marked = struck.getComponent<BodyHitMarker>() || struck.getComponent<HeadHitMarker>();
  const engine::PrefabAsset& left = marked ? hitImpact : impact;
  if (left.path.empty()) return;
  // A ray that starts inside a collider has no face to name: then the puff faces the shooter.
  if (glm::dot(normal, normal) < 0.5f) normal = -glm::normalize(m_velocity);
  engine::World& w = *world();
  // A template that cannot be read costs only the impact and a log line; the caller still goes on
  // to destroy the bullet.
  try {
    engine::GameObject& o =
        w.instantiate(left.path, point + normal * kImpactLift, engine::lookRotation(normal));
    // The bullet's streak is handed over now, while its tracer still exists.
    const auto* streak = getComponent<render::Tracer>();
    if (auto* kept = o.getComponent<render::Tracer>(); kept && streak) kept->adopt(*streak);
  } catch (const engine::FileError& e) {
    w.log().write(gameObject().path() + ": cannot leave an impact: " + e.what());
  }
}

void Bullet::onUpdate() {
  // Destruction waits for the end of the frame, so this flag keeps a spent bullet from striking
  // twice.
  if (m_struck) return;
  const float dt = world()->deltaTime();
  if (dt <= 0.0f) return;
  m_age += dt;
  const engine::Vec3 from = transform().position();
  // Gravity is applied before the move, so the ray, the new position and the strike direction
  // share one velocity. At 600 m/s and 60 frames a second the segment is about 10 m long.
  m_velocity.y -= gravity * dt;
  const engine::Vec3 to = from + m_velocity * dt;
  auto hit = physics::systemOf(*world()).linecast(from, to, m_shooter.get());
  if (hit) {
    m_struck = true;
    transform().setPosition(hit->point);
    strike(*hit->object, Strike{hit->point, glm::normalize(m_velocity), hitForce});
    leaveImpact(*hit->object, hit->point, hit->normal);
    world()->destroy(gameObject());
    return;
  }
  transform().setPosition(to);
  transform().setRotation(engine::lookRotation(m_velocity));
  if (m_age >= lifetime) world()->destroy(gameObject());
}

}  // namespace shooter
