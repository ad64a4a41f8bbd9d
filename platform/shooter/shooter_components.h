// The shooter kit for first-person sniper play: the look (first_person_controller.h, with
// touch_area.h for touch input), the gun holder and its guns, bullets, hit markers, the
// bullet-time camera, and the Tuning through which a game tunes them (tuning.h).
#pragma once

namespace shooter {

// Registers FirstPersonController, GunHolder, Gun, Bullet, BodyHitMarker, HeadHitMarker and
// BulletTimeCamera with the scene loader, and the renderer's MuzzleFlash, Tracer and ImpactPuff,
// which the kit's templates carry.
void registerShooterComponents();

}  // namespace shooter
