/*
 * Leaves start and frame to the shared ground-prey functions under kIdlingBoar; the name returned
 * at start is what later frames match against body hits.
 */
#include "animals/prey/boar_controller_idle.h"

#include "animals/prey/ground_prey.h"
#include "animals/prey/model_actions.h"

namespace animals {

void BoarController_Idle::onStart() {
  transformname = startGroundPrey(*this, kIdlingBoar, myTransform);
}

void BoarController_Idle::onUpdate() {
  groundPreyFrame(*this, kIdlingBoar,
                  {modelOr(myTransform, *this), transformname, animstate, death, deathsound});
}

}  // namespace animals
