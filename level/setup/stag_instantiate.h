// The set-up of "Level5": stags and rabbits, each level seen from its camera point. It
// also puts the time scale back to 1 first.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class StagInstantiate : public SceneSetupComponent<StagInstantiate> {
 public:
  static void describe(engine::Binding<StagInstantiate>& b);
  static std::span<const SetupField<StagInstantiate>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> Stag1, Stag2, Stag3, Stag4, Stag5, Stag6, Stag7, Stag8, Stag9,
      Stag10, Rabbit0, Rabbit1, Rabbit2, Rabbit3, Rabbit4, Rabbit5, Rabbit6, Rabbit7, Rabbit8,
      Rabbit9, Rabbit10;
  // Camera points.
  engine::Ref<engine::GameObject> campoint1, campoint2, Rabbitcampoint, Rabbitcampoint2;
  // The player's root object.
  engine::Ref<engine::GameObject> player;
};

}  // namespace level
