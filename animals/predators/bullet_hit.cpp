/*
 * Two collision receivers that destroy an arriving object tagged "Bullet", both through one
 * helper.
 */
#include "animals/predators/bullet_hit.h"

#include "platform/engine/world.h"

namespace animals {

namespace {

// The receiver only supplies the world; a collision with no other object is ignored.
void destroyBullet(engine::Component& receiver, const engine::Collision& collision) {
  if (collision.other && collision.other->compareTag("Bullet")) {
    receiver.world()->destroy(*collision.other);
  }
}

}  // namespace

void BulletHit::onCollisionEnter(const engine::Collision& collision) {
  destroyBullet(*this, collision);
}

void Bulletdestroy::onCollisionEnter(const engine::Collision& collision) {
  destroyBullet(*this, collision);
}

}  // namespace animals
