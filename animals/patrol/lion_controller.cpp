/*
 * Binds the lion's scene fields and passes each frame to the shared chargerFrame with the lion's
 * kind, points and reach.
 */
#include "animals/patrol/lion_controller.h"

#include "platform/engine/component_type.h"

#include <array>

namespace animals {

void LionController::describe(engine::Binding<LionController>& b) {
  b.name("LionController");
  bindChargerFields(b);
  b.field("attackpoint1", &LionController::attackpoint1)
      .field("attackpoint2", &LionController::attackpoint2)
      .field("deathsound", &LionController::deathsound)
      .field("attackdistance", &LionController::attackdistance);
}

void LionController::onUpdate() {
  // Array order is charge order; passing the second point takes attacknumber to 3, which opens the
  // run at the player.
  const std::array<const engine::Ref<engine::GameObject>*, 2> points{&attackpoint1, &attackpoint2};
  chargerFrame(predatorKind(Predator::Lion), points, attackdistance);
}

}  // namespace animals
