#include "app/game_components.h"

#include "platform/ui/canvas.h"

namespace app {

void registerGameComponents() {
  ui::registerUiComponents();
}

}  // namespace app
