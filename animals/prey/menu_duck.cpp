/*
 * Flies the menu duck round three points, copying one point's position as the target at the start
 * of each leg.
 */
#include "animals/prey/menu_duck.h"

#include "animals/prey/model_actions.h"
#include "animals/prey/waypoint_circuit.h"
#include "platform/engine/world.h"

namespace animals {

void MenuDuck::onStart() {
  Myself = gameObject().ref();
  path = 0;
  crossFadeOn(gameObject(), kFlyClip);
  headFor(point3);
}

void MenuDuck::onUpdate() {
  crossFadeOn(gameObject(), kFlyClip);
  // Indexed by leg: leg 0 is point3, which matches path = 0 and the first heading set in onStart.
  const engine::Ref<engine::GameObject>* pointOfLeg[3] = {&point3, &point1, &point2};
  stepThreeLegs(transform(), targetPosition, path, Speed * world()->deltaTime(),
                [&](int32_t leg) { headFor(*pointOfLeg[leg]); });
}

void MenuDuck::headFor(const engine::Ref<engine::GameObject>& point) {
  // An unset point leaves the previous target in place.
  if (const engine::GameObject* p = point.get()) targetPosition = p->transform().position();
}

}  // namespace animals
