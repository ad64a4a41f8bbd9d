// The set-up of "Level4": wolves, boars and eagles, each level seen from its camera point.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class WolfInstantiate : public SceneSetupComponent<WolfInstantiate> {
 public:
  static void describe(engine::Binding<WolfInstantiate>& b);
  static std::span<const SetupField<WolfInstantiate>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> wolf1, wolf2, wolf3, boar1, boar2, boar3, boar4, boar5, boar6,
      boar7, boar8, eagle1, eagle2, eagle3, eagle4, eagle5, eagle6, eagle7, eagle8, eagle9, eagle10,
      eagle11, eagle12;
  // Camera points.
  engine::Ref<engine::GameObject> wolfcampoint, BoarCamPoint1, eagle1campoint, eagle1campoint2;
  // The player's root object.
  engine::Ref<engine::GameObject> player;
};

}  // namespace level
