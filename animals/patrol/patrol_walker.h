// The patrol walker: an animal that walks its four-point patrol until it is killed and never
// reacts to shots. A body hit kills it (the standard death step, one killed animal); a head hit
// does nothing. The wolf, boar and rabbit walkers are one class under three scene names, with
// their clips and waits as their kind.
#pragma once

#include "animals/patrol/patrol_animal.h"
#include "platform/engine/component_of.h"

#include <span>
#include <string_view>

namespace animals {

// One scene name of the walkers, and what it walks with.
struct WalkerKind {
  std::string_view sceneName;
  PatrolKind patrol;
  std::string_view deathClip;
};

// The walkers, one row a scene name.
std::span<const WalkerKind> walkerKinds();

class PatrolWalker : public engine::ComponentOf<PatrolWalker, PatrolAnimal> {
 public:
  static void describe(engine::Binding<PatrolWalker>& b);

  void onStart() override;
  void onUpdate() override;

  const WalkerKind& kind() const { return *m_kind; }

 private:
  friend void registerPatrolWalkers(engine::ComponentRegistry& registry);
  const WalkerKind* m_kind = &walkerKinds().front();
};

// Registers the walker under each of its scene names.
void registerPatrolWalkers(engine::ComponentRegistry& registry);

}  // namespace animals
