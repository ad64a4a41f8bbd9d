// The damage receivers and the patrolling animals' controllers: lions, stags, charging and
// patrolling wolves, snow bears, boars and rabbits.
#pragma once

namespace animals {

// Registers Status, BulletHit, Bulletdestroy and the controllers with the scene loader.
void registerPredatorComponents();

}  // namespace animals
