/*
 * Calls each module's registration function in turn, the platform's five first and then the game's
 * own, so that one call makes all their component classes known.
 */
#include "app/game_components.h"

#include "animals/animal_components.h"
#include "campaign/campaign_components.h"
#include "level/level_components.h"
#include "level/player/player_components.h"
#include "level/setup/setup_components.h"
#include "menus/menu_components.h"
#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/components/physics_components.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace app {

// Run this before any scene is loaded; hunt-sim takes it as a callback and calls it before it
// creates the world.
void registerGameComponents() {
  ui::registerUiComponents();
  anim::registerAnimationComponents();
  audio::registerAudioComponents();
  render::registerRenderComponents();
  physics::registerPhysicsComponents();
  level::registerMissionComponents();
  level::registerPlayerComponents();
  level::registerSetupComponents();
  animals::registerAnimalComponents();
  menus::registerMenuComponents();
  campaign::registerCampaignComponents();
}

}  // namespace app
