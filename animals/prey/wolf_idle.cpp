/*
 * Leaves start and frame to the shared ground-prey functions under kStandingWolf, keeping the hit
 * name between them.
 */
#include "animals/prey/wolf_idle.h"

#include "animals/prey/ground_prey.h"
#include "animals/prey/model_actions.h"

namespace animals {

void Wolf_Idle::onStart() {
  transformname = startGroundPrey(*this, kStandingWolf, myTransform);
}

void Wolf_Idle::onUpdate() {
  groundPreyFrame(*this, kStandingWolf,
                  {modelOr(myTransform, *this), transformname, animstate, death, deathsound});
}

}  // namespace animals
