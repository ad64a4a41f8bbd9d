// Every animal component, registered with the scene loader.
#pragma once

namespace animals {

// Registers the damage receivers and bullet removers, the four-point patrollers, the bears and
// ground prey, the birds and every animal's AnimalCall, each family under all its scene names.
void registerAnimalComponents();

}  // namespace animals
