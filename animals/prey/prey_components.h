// The bears, ground prey and birds, registered with the scene loader.
#pragma once

namespace animals {

// Registers BearEnemy, BearEnemy1, Rabbit_Controller, Rabbit_Idle, Wolf_Idle,
// BoarController_Idle, Duck_ControllerNew, Eagle_controllerNew, MenuDuck, MenuEagle,
// Duck_Controller and Eagle_Controller, and every animal's AnimalCall.
void registerPreyComponents();

}  // namespace animals
