// Two components that remove the bullets touching their object: an object tagged "Bullet" that
// collides with it is destroyed at the end of the frame; objects of any other tag are left alone.
// The scenes know both names, so both exist; they behave the same.
#pragma once

#include "platform/engine/component_of.h"

namespace animals {

class BulletHit : public engine::ComponentOf<BulletHit> {
 public:
  static void describe(engine::Binding<BulletHit>& b);
  void onCollisionEnter(const engine::Collision& collision) override;
};

class Bulletdestroy : public engine::ComponentOf<Bulletdestroy> {
 public:
  static void describe(engine::Binding<Bulletdestroy>& b);
  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace animals
