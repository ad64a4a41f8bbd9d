// The eagle of the menu screens: it stays where the scene placed it, playing whatever its
// animation plays on its own.
#pragma once

#include "platform/engine/component_of.h"

namespace animals {

class MenuEagle : public engine::ComponentOf<MenuEagle> {
 public:
  static void describe(engine::Binding<MenuEagle>& b);

  void onStart() override;

  engine::Ref<engine::GameObject> Myself;  // its own object, taken at start
};

}  // namespace animals
