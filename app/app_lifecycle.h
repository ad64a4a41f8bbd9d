// The game as a phone app leaving and coming back to the screen. When the window loses its
// focus, is minimised or hidden, or the app goes to the background, a running level pauses as
// its pause button pauses it, the sound device pauses, the save is flushed and the frame loop
// stops stepping and drawing; when every one of those has ended the sound goes on, and the level
// stays paused until the player resumes it.
#pragma once

#include "platform/engine/world.h"

union SDL_Event;

namespace app {

class AppLifecycle {
 public:
  explicit AppLifecycle(engine::World& world) : m_world(world) {}

  // Follows SDL's window and app events; true when `event` was one of them.
  bool handleEvent(const SDL_Event& event);
  // Whether the app is off the screen: nothing is stepped or drawn.
  bool away() const { return m_unfocused || m_minimised || m_background; }

 private:
  void leave();
  void comeBack();

  engine::World& m_world;
  bool m_unfocused = false;
  bool m_minimised = false;
  bool m_background = false;
};

}  // namespace app
