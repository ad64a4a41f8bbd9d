// The duck of the menu screens: flies a level circuit through point3, point1, point2 at the
// height it starts at, cross-fading to "fly" every frame (see stepThreeLegs in
// waypoint_circuit.h). It pays no attention to play state.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>

namespace animals {

class MenuDuck : public engine::ComponentOf<MenuDuck> {
 public:
  static constexpr const char* kFlyClip = "fly";

  static void describe(engine::Binding<MenuDuck>& b);

  void onStart() override;
  void onUpdate() override;

  float Speed = 3.0f;  // metres per second
  engine::Ref<engine::GameObject> point1;
  engine::Ref<engine::GameObject> point2;
  engine::Ref<engine::GameObject> point3;
  engine::Vec3 targetPosition{0.0f};
  int32_t path = 0;                        // leg 0, 1 or 2
  engine::Ref<engine::GameObject> Myself;  // its own object, taken at start

 private:
  // Takes the point's position as the goal; a point the scene left empty keeps the goal.
  void headFor(const engine::Ref<engine::GameObject>& point);
};

}  // namespace animals
