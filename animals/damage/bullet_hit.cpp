/*
 * Two collision receivers pass their event to one shared helper, which asks the world to destroy
 * the bullet, so a change to the helper changes both components.
 */
#include "animals/damage/bullet_hit.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace animals {

namespace {

void destroyBullet(engine::Component& receiver, const engine::Collision& collision) {
  // The other object is tested for null before its tag is read.
  if (collision.other && collision.other->compareTag("Bullet")) {
    receiver.world()->destroy(*collision.other);
  }
}

}  // namespace

void BulletHit::describe(engine::Binding<BulletHit>& b) {
  b.name("BulletHit");
}

void BulletHit::onCollisionEnter(const engine::Collision& collision) {
  destroyBullet(*this, collision);
}

void Bulletdestroy::describe(engine::Binding<Bulletdestroy>& b) {
  b.name("Bulletdestroy");
}

void Bulletdestroy::onCollisionEnter(const engine::Collision& collision) {
  destroyBullet(*this, collision);
}

}  // namespace animals
