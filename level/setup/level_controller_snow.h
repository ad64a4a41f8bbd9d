// The set-up of "Level6", the snow field: stags and wolves, each seen from its camera point.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class Level_Controller_Snow : public SceneSetupComponent<Level_Controller_Snow> {
 public:
  static void describe(engine::Binding<Level_Controller_Snow>& b);
  static std::span<const SetupField<Level_Controller_Snow>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> Stag1, Stag2, Stag3, Stag4, Wolf1, Wolf2, Wolf3, Wolf4, Wolf5,
      Wolf6;
  // Camera points.
  engine::Ref<engine::GameObject> stagcampoint, WolfCamPoint;
  // The player's root object.
  engine::Ref<engine::GameObject> playerTransform;
};

}  // namespace level
