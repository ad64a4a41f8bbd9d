/*
 * Switches the panel's whole object on and off through two operations that a scene's controls can
 * call by name.
 */
#include "menus/menu_panel.h"

#include "platform/engine/component_type.h"
#include "platform/engine/game_object.h"

namespace menus {

void MenuPanel::describe(engine::Binding<MenuPanel>& b) {
  b.name("MenuPanel").op("Show", &MenuPanel::Show).op("Hide", &MenuPanel::Hide);
}

void MenuPanel::Show() {
  gameObject().setActive(true);
}

void MenuPanel::Hide() {
  gameObject().setActive(false);
}

}  // namespace menus
