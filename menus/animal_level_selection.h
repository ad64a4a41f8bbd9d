// One animal's panel of level selection: eight level buttons and the lock overlays over levels 2
// to 8. The six panels (StagLevelSelection .. DuckLevelSelection) are this one class under six
// scene names; they differ only in their animal, which picks the progress key and the rows of
// the level-button table. The animal's progress is read once, when the panel starts; from a
// progress of 2 on, level k's lock shows while the progress is below k. A button does not check
// its lock: the overlay over a locked button is what keeps it from being pressed.
#pragma once

#include "menus/level_buttons.h"
#include "platform/engine/component_of.h"
#include "progress/progress_keys.h"

#include <array>
#include <cstdint>
#include <vector>

namespace menus {

class AnimalLevelSelection : public engine::ComponentOf<AnimalLevelSelection> {
 public:
  static void describe(engine::Binding<AnimalLevelSelection>& b);
  // Adds the six scene names, each bound to its animal.
  static void registerPanels(engine::ComponentRegistry& registry);

  void onStart() override;
  void onUpdate() override;

  void lvel1() { startLevel(1); }
  void lvel2() { startLevel(2); }
  void lvel3() { startLevel(3); }
  void lvel4() { startLevel(4); }
  void lvel5() { startLevel(5); }
  void lvel6() { startLevel(6); }
  void lvel7() { startLevel(7); }
  void lvel8() { startLevel(8); }

  progress::Animal animal = progress::Animal::Stag;
  int32_t completedlevels = 0;  // the animal's progress as the panel started
  engine::Ref<engine::GameObject> Level2;
  engine::Ref<engine::GameObject> Level3;
  engine::Ref<engine::GameObject> Level4;
  engine::Ref<engine::GameObject> Level5;
  engine::Ref<engine::GameObject> Level6;
  engine::Ref<engine::GameObject> Level7;
  engine::Ref<engine::GameObject> Level8;

 private:
  // The lock of level 2..8, in level order.
  std::array<engine::Ref<engine::GameObject>*, 7> locks();
  void startLevel(int level);

  std::vector<LevelButton> m_buttons;
};

}  // namespace menus
