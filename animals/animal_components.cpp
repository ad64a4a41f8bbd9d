/*
 * Fills the engine's global component registry with the animal classes. Some are added here
 * directly by type, while whole families go in through helpers that receive the same registry.
 */
#include "animals/animal_components.h"

#include "animals/animal_call.h"
#include "animals/damage/bullet_hit.h"
#include "animals/damage/status.h"
#include "animals/flight/looping_bird.h"
#include "animals/flight/menu_duck.h"
#include "animals/flight/menu_eagle.h"
#include "animals/flight/wandering_bird.h"
#include "animals/ground/bear_enemy.h"
#include "animals/ground/bear_enemy1.h"
#include "animals/ground/ground_prey.h"
#include "animals/ground/rabbit_controller.h"
#include "animals/patrol/bear_controller_snow.h"
#include "animals/patrol/lion_controller.h"
#include "animals/patrol/patrol_walker.h"
#include "animals/patrol/stag.h"
#include "animals/patrol/wolf_controller.h"

namespace animals {

void registerAnimalComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<Status>();
  r.add<BulletHit>();
  r.add<Bulletdestroy>();
  r.add<LionController>();
  r.add<Wolf_Controller>();
  r.add<Bear_Controller_Snow>();
  registerStags(r);
  registerPatrolWalkers(r);
  r.add<BearEnemy>();
  r.add<BearEnemy1>();
  r.add<Rabbit_Controller>();
  registerGroundPrey(r);
  // The two bird helpers each add one class under two scene names, with an initialiser that gives
  // the instance the clips of its species.
  registerLoopingBirds(r);
  registerWanderingBirds(r);
  r.add<MenuDuck>();
  r.add<MenuEagle>();
  r.add<AnimalCall>();
}

}  // namespace animals
