/*
 * Moves a bird along its circuit while it lives and through its fall once hit. The hit test
 * precedes the branch, so the fall begins in the frame of the hit.
 */
#include "animals/prey/wandering_bird.h"

#include "animals/death_step.h"
#include "animals/prey/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"

namespace animals {

void WanderingBird::onStart() {
  counter = true;
  objname = gameObject().name();
  if (!level::playState(*world()).gameover) crossFadeOn(modelOr(Myself, *this), clips().flying);
  beginCircuit(*this);
}

void WanderingBird::onUpdate() {
  if (level::playState(*world()).gameover) return;
  if (!death && struckByLastBodyHit(*world(), objname)) death = true;
  engine::GameObject& model = modelOr(Myself, *this);
  if (death) {
    // The counter goes by address so that the fall can clear it when it counts the kill.
    fallStep(*this, model, clips(), &counter);
    return;
  }
  crossFadeOn(model, clips().flying);
  stepCircuit(*this, Speed * world()->deltaTime());
}

}  // namespace animals
