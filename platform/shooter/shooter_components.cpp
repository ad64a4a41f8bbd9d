#include "platform/shooter/shooter_components.h"

#include "platform/render/impact_puff.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/bullet.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun.h"
#include "platform/shooter/gun_holder.h"
#include "platform/shooter/head_hit_marker.h"

namespace shooter {

void registerShooterComponents() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<FirstPersonController>();
  registry.add<GunHolder>();
  registry.add<Gun>();
  registry.add<Bullet>();
  registry.add<BodyHitMarker>();
  registry.add<HeadHitMarker>();
  registry.add<BulletTimeCamera>();
  // The kit's templates carry the renderer's flash, tracer and impact puffs, so a world that
  // registers the kit alone still loads them.
  registry.add<render::MuzzleFlash>();
  registry.add<render::Tracer>();
  registry.add<render::ImpactPuff>();
}

}  // namespace shooter
