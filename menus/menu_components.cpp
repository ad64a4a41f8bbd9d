/*
 * Registers the menus' component types with the engine's global registry, so a scene that uses one
 * can be loaded; it has to run before such a scene is.
 */
#include "menus/menu_components.h"

#include "menus/animal_level_selection.h"
#include "menus/animal_secletion.h"
#include "menus/bgmusic.h"
#include "menus/gun_select.h"
#include "menus/gun_selection.h"
#include "menus/gun_shop.h"
#include "menus/levels_choice.h"
#include "menus/loading_image.h"
#include "menus/main_menu.h"
#include "menus/menu_panel.h"
#include "menus/sound_settings.h"
#include "menus/splash_screen.h"
#include "menus/swipe_gun_menu.h"
#include "menus/turntable.h"
#include "menus/water_sound.h"

namespace menus {

void registerMenuComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<bgmusic>();
  r.add<waterSound>();
  r.add<MainMenu>();
  r.add<GunShop>();
  r.add<MenuPanel>();
  r.add<SoundSettings>();
  r.add<AnimalSecletion>();
  r.add<Turntable>();
  r.add<LevelsChoice>();
  // AnimalLevelSelection takes the registry and adds its panels itself, so it has no add line
  // here.
  AnimalLevelSelection::registerPanels(r);
  r.add<SplashScreen>();
  r.add<LoadingImage>();
  r.add<Gun_Select>();
  r.add<GunSelection>();
  r.add<SwipeGunMenu>();
}

}  // namespace menus
