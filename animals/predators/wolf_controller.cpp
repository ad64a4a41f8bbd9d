/*
 * Passes the wolf's five attack points, in order, to the shared charger; its kind must hold a bite
 * reach.
 */
#include "animals/predators/wolf_controller.h"

#include <array>

namespace animals {

void Wolf_Controller::onUpdate() {
  const PredatorKind& kind = predatorKind(Predator::Wolf);
  const std::array<const engine::Ref<engine::GameObject>*, 5> points{
      &attackpoint1, &attackpoint2, &attackpoint3, &attackpoint4, &attackpoint5};
  chargerFrame(kind, points, *kind.bite.reach);
}

}  // namespace animals
