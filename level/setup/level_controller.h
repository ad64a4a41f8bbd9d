// The set-up of "Level1", the night meadow: wolves and boars; rocks that no level keeps.
#pragma once

#include "level/setup/scene_setup_component.h"

namespace level {

class LevelController : public SceneSetupComponent<LevelController> {
 public:
  static void describe(engine::Binding<LevelController>& b);
  static std::span<const SetupField<LevelController>> fields();
  static const SetupRules& rules();

  // Switched by the rows.
  engine::Ref<engine::GameObject> wolfnight1, wolfnight2, wolfnight3, wolfnight4, wolfnight5,
      wolfnight6, wolfnight7, boar1, boar2, boar3, boar4, boar5, boar6, rocks;
};

}  // namespace level
