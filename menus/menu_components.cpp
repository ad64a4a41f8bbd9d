#include "menus/menu_components.h"

#include "menus/animal_level_selection.h"
#include "menus/animal_secletion.h"
#include "menus/bgmusic.h"
#include "menus/levels_choice.h"
#include "menus/turntable.h"
#include "menus/water_sound.h"

namespace menus {

void registerMenuComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<bgmusic>();
  r.add<waterSound>();
  r.add<AnimalSecletion>();
  r.add<Turntable>();
  r.add<LevelsChoice>();
  AnimalLevelSelection::registerPanels(r);
}

}  // namespace menus
