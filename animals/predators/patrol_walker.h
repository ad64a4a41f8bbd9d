// The patrol walker: an animal that walks its four-point patrol until it is killed and never
// reacts to shots. A body hit kills it (the standard death step, one killed animal); a head hit
// does nothing. The wolf, boar and rabbit walkers differ only in their clips and waits.
#pragma once

#include "animals/predators/patrol_animal.h"

#include <string_view>

namespace animals {

struct WalkerKind {
  PatrolKind patrol;
  std::string_view deathClip;
};

enum class Walker { Wolf, Boar, Rabbit };

const WalkerKind& walkerKind(Walker walker);

class PatrolWalker : public PatrolAnimal {
 protected:
  void startWalker();
  void walkerFrame(const WalkerKind& kind);
};

template <class C>
void bindWalkerFields(engine::Binding<C>& b) {
  bindInherited(b, "moveSpeed", &C::moveSpeed);
  bindInherited(b, "rotationSpeed", &C::rotationSpeed);
  bindPatrolPoints(b);
  bindInherited(b, "deathsound", &C::deathsound);
}

class Wolf_Controller_New : public AnimalOf<Wolf_Controller_New, PatrolWalker> {
 public:
  static void describe(engine::Binding<Wolf_Controller_New>& b) {
    b.name("Wolf_Controller_New");
    bindWalkerFields(b);
  }
  void onStart() override { startWalker(); }
  void onUpdate() override { walkerFrame(walkerKind(Walker::Wolf)); }
};

class BoarController_Walk : public AnimalOf<BoarController_Walk, PatrolWalker> {
 public:
  static void describe(engine::Binding<BoarController_Walk>& b) {
    b.name("BoarController_Walk");
    bindWalkerFields(b);
  }
  void onStart() override { startWalker(); }
  void onUpdate() override { walkerFrame(walkerKind(Walker::Boar)); }
};

// The rabbit hops: it moves with "run" on every leg.
class Rabbit_ControllerNew : public AnimalOf<Rabbit_ControllerNew, PatrolWalker> {
 public:
  static void describe(engine::Binding<Rabbit_ControllerNew>& b) {
    b.name("Rabbit_ControllerNew");
    bindWalkerFields(b);
  }
  void onStart() override { startWalker(); }
  void onUpdate() override { walkerFrame(walkerKind(Walker::Rabbit)); }
};

}  // namespace animals
