#include "menus/menu_components.h"

#include "menus/bgmusic.h"
#include "menus/water_sound.h"

namespace menus {

void registerMenuComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<bgmusic>();
  r.add<waterSound>();
}

}  // namespace menus
