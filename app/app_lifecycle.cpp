#include "app/app_lifecycle.h"

#include "level/gui_controller.h"
#include "level/play_state.h"
#include "platform/audio/audio_system.h"
#include "platform/store/store.h"

#include <SDL2/SDL.h>

namespace app {

bool AppLifecycle::handleEvent(const SDL_Event& event) {
  const bool wasAway = away();
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      m_background = true;
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      m_background = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          m_unfocused = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          m_unfocused = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          m_minimised = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          m_minimised = false;
          break;
        default:
          return false;
      }
      break;
    default:
      return false;
  }
  if (!wasAway && away()) leave();
  if (wasAway && !away()) comeBack();
  return true;
}

void AppLifecycle::leave() {
  // Only a hunt under way pauses: the intro, a paused level and the outcome panels stay as they
  // are, as their pause button does nothing useful there either.
  if (!level::playState(m_world).gameover) {
    if (auto* controller = m_world.findObjectOfType<level::GUI_Controller>()) {
      controller->PasueBtn();
    }
  }
  audio::AudioSystem::of(m_world).backend().pauseDevice(true);
  // A phone may end an app in the background without a word: what is stored must be on disk.
  try {
    m_world.store().flush();
  } catch (const store::StoreError& e) {
    m_world.log().write(std::string("the save could not be flushed: ") + e.what());
  }
}

void AppLifecycle::comeBack() {
  audio::AudioSystem::of(m_world).backend().pauseDevice(false);
}

}  // namespace app
