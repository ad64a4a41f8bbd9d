/*
 * Registers the shooter kit's components and then the player's, and hands the kit its tuning
 * object.
 */
#include "level/player/player_components.h"

#include "level/player/buttons.h"
#include "level/player/cameramove_new.h"
#include "level/player/fps_input_controller.h"
#include "level/player/gun_loadout.h"
#include "level/player/look_speed.h"
#include "level/player/weapon_rotation.h"
#include "platform/shooter/shooter_components.h"

#include <memory>

namespace level {

void registerPlayerComponents() {
  shooter::registerShooterComponents();
  auto& registry = engine::ComponentRegistry::global();
  registry.add<FPSInputController>();
  registry.add<Buttons>();
  registry.add<Cameramove_New>();
  registry.add<Weapon_Rotation>();
  registry.add<LookSettings>();
  // Ownership passes to the kit. The loadout has no fields and gets the world with each query, so
  // one object can serve several worlds.
  shooter::installTuning(std::make_unique<GunLoadout>());
}

}  // namespace level
