/*
 * Leaves start and frame to the shared ground-prey functions under kGrazingRabbit, keeping the hit
 * name between them.
 */
#include "animals/prey/rabbit_idle.h"

#include "animals/prey/ground_prey.h"
#include "animals/prey/model_actions.h"

namespace animals {

void Rabbit_Idle::onStart() {
  objname = startGroundPrey(*this, kGrazingRabbit, Myself);
}

void Rabbit_Idle::onUpdate() {
  groundPreyFrame(*this, kGrazingRabbit,
                  {modelOr(Myself, *this), objname, animstatus, death, deathsound});
}

}  // namespace animals
