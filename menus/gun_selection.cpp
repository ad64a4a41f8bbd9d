#include "menus/gun_selection.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace menus {

void GunSelection::describe(engine::Binding<GunSelection>& b) {
  b.name("GunSelection").field("GunsList", &GunSelection::GunsList);
}

// An index outside the list shows nothing: no element answers to it.
void GunSelection::onStart() {
  const int32_t index = world()->store().getInt(progress::keys::cGun);
  if (index < 0 || static_cast<size_t>(index) >= GunsList.size()) return;
  if (engine::GameObject* shown = GunsList[static_cast<size_t>(index)].get()) {
    shown->setActive(true);
  }
}

}  // namespace menus
