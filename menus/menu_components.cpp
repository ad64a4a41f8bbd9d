#include "menus/menu_components.h"

#include "menus/bgmusic.h"
#include "menus/loading_image.h"
#include "menus/splash_screen.h"
#include "menus/water_sound.h"

namespace menus {

void registerMenuComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<bgmusic>();
  r.add<waterSound>();
  r.add<SplashScreen>();
  r.add<LoadingImage>();
}

}  // namespace menus
