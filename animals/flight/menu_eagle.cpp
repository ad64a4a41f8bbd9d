/*
 * Keeps a reference to the eagle's own object from the start and does no per-frame work.
 */
#include "animals/flight/menu_eagle.h"

#include "platform/engine/component_type.h"

namespace animals {

void MenuEagle::describe(engine::Binding<MenuEagle>& b) {
  b.name("MenuEagle").field("Myself", &MenuEagle::Myself);
}

void MenuEagle::onStart() {
  Myself = gameObject().ref();
}

}  // namespace animals
