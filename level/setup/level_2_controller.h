// The set-up of "Level2": rabbits on the meadow and eagles above it.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class Level_2_Controller : public SceneSetupComponent<Level_2_Controller> {
 public:
  static void describe(engine::Binding<Level_2_Controller>& b);
  static std::span<const SetupField<Level_2_Controller>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> Rabbit1, Rabbit2, Rabbit3, Rabbit4, Rabbit5, Rabbit6, Rabbit7,
      Rabbit8, Eagle1, Eagle2, Eagle3, Eagle4, Eagle5, Eagle6, Eagle7, Eagle8, Eagle9, Eagle10;
};

}  // namespace level
