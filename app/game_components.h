// Every component class of the game, added to the registry the scene loader reads.
#pragma once

namespace app {

void registerGameComponents();

}  // namespace app
