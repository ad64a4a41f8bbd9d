/*
 * Flies the menu duck round its three points. onStart sets the first goal; each onUpdate passes
 * the goal and the leg to stepThreeLegs, with a callback that turns a leg number into the next
 * goal through headFor.
 */
#include "animals/flight/menu_duck.h"

#include "animals/ground/model_actions.h"
#include "animals/ground/waypoint_circuit.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace animals {

void MenuDuck::describe(engine::Binding<MenuDuck>& b) {
  b.name("MenuDuck")
      .field("Speed", &MenuDuck::Speed)
      .field("point1", &MenuDuck::point1)
      .field("point2", &MenuDuck::point2)
      .field("point3", &MenuDuck::point3)
      .field("targetPosition", &MenuDuck::targetPosition)
      .field("path", &MenuDuck::path)
      .field("Myself", &MenuDuck::Myself);
}

void MenuDuck::onStart() {
  Myself = gameObject().ref();
  path = 0;
  crossFadeOn(gameObject(), kFlyClip);
  // Has to agree with path 0, whose entry in onUpdate's table is point3.
  headFor(point3);
}

void MenuDuck::onUpdate() {
  crossFadeOn(gameObject(), kFlyClip);
  // Indexed by leg, so the order of the entries is the order of the circuit.
  const engine::Ref<engine::GameObject>* pointOfLeg[3] = {&point3, &point1, &point2};
  stepThreeLegs(transform(), targetPosition, path, Speed * world()->deltaTime(),
                [&](int32_t leg) { headFor(*pointOfLeg[leg]); });
}

void MenuDuck::headFor(const engine::Ref<engine::GameObject>& point) {
  if (const engine::GameObject* p = point.get()) targetPosition = p->transform().position();
}

}  // namespace animals
