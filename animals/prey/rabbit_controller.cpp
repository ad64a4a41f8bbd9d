/*
 * Runs a rabbit round a waypoint circuit on top of the shared ground-prey step. Start takes the
 * hit name and begins the circuit that each later frame advances.
 */
#include "animals/prey/rabbit_controller.h"

#include "animals/prey/ground_prey.h"
#include "animals/prey/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"

namespace animals {

void Rabbit_Controller::onStart() {
  animstatus = true;
  death = false;
  path = 0;
  objname = startGroundPrey(*this, kRunningRabbit, Myself);
  if (!level::playState(*world()).gameover)
    crossFadeOn(modelOr(Myself, *this), kRunningRabbit.idleClip);
  beginCircuit(*this);
}

void Rabbit_Controller::onUpdate() {
  // False means dead, just killed or mission over; returning here keeps the rabbit from moving on
  // along its circuit.
  if (!groundPreyFrame(*this, kRunningRabbit,
                       {modelOr(Myself, *this), objname, animstatus, death, deathsound})) {
    return;
  }
  stepCircuit(*this, Speed * world()->deltaTime());
}

}  // namespace animals
