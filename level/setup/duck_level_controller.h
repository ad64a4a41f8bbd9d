// The set-up of "Level3": ducks on the pond, stags on the meadow, and the trees of each;
// the duck levels by the pond trees come with fog.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class DuckLevelController : public SceneSetupComponent<DuckLevelController> {
 public:
  static void describe(engine::Binding<DuckLevelController>& b);
  static std::span<const SetupField<DuckLevelController>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> Duck1, Duck2, Duck3, Duck4, Duck5, Duck6, Duck7, Duck8, Duck9,
      Duck10, Duck11, Duck12, Stag1, Stag2, Stag3, Stag4, Stag5, Stag6, Stag7, DuckTree, StagTree;
};

}  // namespace level
