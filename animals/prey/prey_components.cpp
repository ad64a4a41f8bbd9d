/*
 * Adds the prey component classes to the global registry, from which the scene loader creates them
 * by name. A new prey class needs its own line here.
 */
#include "animals/prey/prey_components.h"

#include "animals/animal_call.h"
#include "animals/prey/bear_enemy.h"
#include "animals/prey/bear_enemy1.h"
#include "animals/prey/boar_controller_idle.h"
#include "animals/prey/looping_bird.h"
#include "animals/prey/menu_duck.h"
#include "animals/prey/menu_eagle.h"
#include "animals/prey/rabbit_controller.h"
#include "animals/prey/rabbit_idle.h"
#include "animals/prey/wandering_bird.h"
#include "animals/prey/wolf_idle.h"

namespace animals {

void registerPreyComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<BearEnemy>();
  r.add<BearEnemy1>();
  r.add<Rabbit_Controller>();
  r.add<Rabbit_Idle>();
  r.add<Wolf_Idle>();
  r.add<BoarController_Idle>();
  r.add<Duck_ControllerNew>();
  r.add<Eagle_controllerNew>();
  r.add<MenuDuck>();
  r.add<MenuEagle>();
  // This and the eagle below take fields and behaviour from WanderingBird, which is abstract and
  // therefore not added itself.
  r.add<Duck_Controller>();
  r.add<Eagle_Controller>();
  r.add<AnimalCall>();
}

}  // namespace animals
