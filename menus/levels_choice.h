// Level selection: the chosen animal's panel of eight level buttons on that animal's map, and the
// cash line. On every visit it shows the panel and map of the stored "SelectedAnimal" (hiding
// the other five of each; a value outside 0..5 leaves them as they are) and clears all 48 level
// flags, so the button pressed next is the only flag set. Back opens animal selection.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/ui/canvas.h"

#include <array>

namespace menus {

class LevelsChoice : public engine::ComponentOf<LevelsChoice> {
 public:
  static void describe(engine::Binding<LevelsChoice>& b);

  void onStart() override;

  void BackBtn();

  engine::Ref<engine::GameObject> staglevel;
  engine::Ref<engine::GameObject> rabbitlevel;
  engine::Ref<engine::GameObject> wolflevel;
  engine::Ref<engine::GameObject> boarlevel;
  engine::Ref<engine::GameObject> eaglelevel;
  engine::Ref<engine::GameObject> ducklevel;
  engine::Ref<engine::GameObject> map1;  // map k belongs to animal index k - 1
  engine::Ref<engine::GameObject> map2;
  engine::Ref<engine::GameObject> map3;
  engine::Ref<engine::GameObject> map4;
  engine::Ref<engine::GameObject> map5;
  engine::Ref<engine::GameObject> map6;
  engine::Ref<ui::Text> CashText;

 private:
  void showOnly(const std::array<engine::Ref<engine::GameObject>*, 6>& family, int shown);
};

}  // namespace menus
