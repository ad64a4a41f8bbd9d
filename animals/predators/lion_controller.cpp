/*
 * Runs the lion's frame through the shared charger with two attack points and the lion's own
 * `attackdistance`.
 */
#include "animals/predators/lion_controller.h"

#include <array>

namespace animals {

void LionController::onUpdate() {
  const std::array<const engine::Ref<engine::GameObject>*, 2> points{&attackpoint1, &attackpoint2};
  chargerFrame(predatorKind(Predator::Lion), points, attackdistance);
}

}  // namespace animals
