// A panel of a menu screen that its own controls open and close (the exit dialog's cancel, the
// not-enough-cash notice's close, the settings).
#pragma once

#include "platform/engine/component_of.h"

namespace menus {

class MenuPanel : public engine::ComponentOf<MenuPanel> {
 public:
  static void describe(engine::Binding<MenuPanel>& b);

  void Show();
  void Hide();
};

}  // namespace menus
