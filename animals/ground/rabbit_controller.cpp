/*
 * Combines the shared prey frame with the waypoint circuit to make a rabbit that runs until it is
 * hit. The prey frame goes first and decides whether the circuit step happens at all. With Myself
 * empty, the own object is the one snapped, and the step then keeps that ground height.
 */
#include "animals/ground/rabbit_controller.h"

#include "animals/ground/ground_prey.h"
#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace animals {

void Rabbit_Controller::describe(engine::Binding<Rabbit_Controller>& b) {
  b.name("Rabbit_Controller")
      .field("Myself", &Rabbit_Controller::Myself)
      .field("Speed", &Rabbit_Controller::Speed)
      .field("objname", &Rabbit_Controller::objname)
      .field("animstatus", &Rabbit_Controller::animstatus)
      .field("death", &Rabbit_Controller::death)
      .field("deathsound", &Rabbit_Controller::deathsound);
  bindWaypointCircuit(b);
}

void Rabbit_Controller::onStart() {
  animstatus = true;
  death = false;
  path = 0;
  objname = startGroundPrey(*this, kRunningRabbit, Myself);
  if (!level::playState(*world()).gameover)
    crossFadeOn(modelOr(Myself, *this), kRunningRabbit.idleClip);
  // Draws the waypoints even when the mission is already over; only the clip above depends on
  // that.
  beginCircuit(*this);
}

void Rabbit_Controller::onUpdate() {
  if (!groundPreyFrame(*this, kRunningRabbit,
                       {modelOr(Myself, *this), objname, animstatus, death, deathsound})) {
    return;
  }
  stepCircuit(*this, Speed * world()->deltaTime());
}

}  // namespace animals
