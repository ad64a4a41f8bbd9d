/*
 * Binds the charging wolf's scene fields and, each frame, hands its five attack points and bite
 * reach to the shared charger logic.
 */
#include "animals/patrol/wolf_controller.h"

#include "platform/engine/component_type.h"

#include <array>

namespace animals {

void Wolf_Controller::describe(engine::Binding<Wolf_Controller>& b) {
  b.name("Wolf_Controller");
  bindChargerFields(b);
  b.field("attackpoint1", &Wolf_Controller::attackpoint1)
      .field("attackpoint2", &Wolf_Controller::attackpoint2)
      .field("attackpoint3", &Wolf_Controller::attackpoint3)
      .field("attackpoint4", &Wolf_Controller::attackpoint4)
      .field("attackpoint5", &Wolf_Controller::attackpoint5)
      .field("deathsound", &Wolf_Controller::deathsound);
}

void Wolf_Controller::onUpdate() {
  const PredatorKind& kind = predatorKind(Predator::Wolf);
  // Pointers to the fields, in charge order; the array lives only for this call.
  const std::array<const engine::Ref<engine::GameObject>*, 5> points{
      &attackpoint1, &attackpoint2, &attackpoint3, &attackpoint4, &attackpoint5};
  // The dereference requires the wolf's row to hold a reach.
  chargerFrame(kind, points, *kind.bite.reach);
}

}  // namespace animals
