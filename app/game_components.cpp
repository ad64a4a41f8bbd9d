#include "app/game_components.h"

#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace app {

void registerGameComponents() {
  ui::registerUiComponents();
  anim::registerAnimationComponents();
  audio::registerAudioComponents();
  render::registerRenderComponents();
}

}  // namespace app
