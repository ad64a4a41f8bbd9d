// The game's window and its OpenGL context: OpenGL 3.3 core (OpenGL ES 3.0 where the driver
// offers no core profile), resizable, with F11 and Alt+Enter toggling borderless fullscreen.
//
// Without a display (DISPLAY and WAYLAND_DISPLAY unset) SDL's offscreen video driver gives a
// window that is never shown, whose frames can still be read back: the --screenshot runs and the
// tests use it.
#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace desktop {

struct WindowSettings {
  std::string title = "Sniper Hunt";
  int width = 1280;  // pixels of the window's client area
  int height = 720;
  bool fullscreen = false;  // borderless, at the desktop's resolution
  bool offscreen = false;   // use SDL's offscreen driver even with a display
};

// Whether a display server is named in the environment (DISPLAY or WAYLAND_DISPLAY set).
bool hasDisplay();

class SdlWindow {
 public:
  // Starts SDL's video and creates the window with a current context; check ok().
  explicit SdlWindow(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return m_context != nullptr; }
  // Why the window or its context could not be made ("" when ok()).
  const std::string& error() const { return m_error; }
  // "OpenGL 3.3 core" or "OpenGL ES 3.0", and the driver SDL chose ("x11", "offscreen").
  const std::string& contextKind() const { return m_contextKind; }
  std::string videoDriver() const;

  // The framebuffer's size in pixels, which differs from the window's size on high-density
  // screens; mouse and touch positions are scaled to it.
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;

  // Handles the window's own keys (F11, Alt+Enter); true when the event was one of them.
  bool handleEvent(const SDL_Event& event);
  void toggleFullscreen();
  bool fullscreen() const { return m_fullscreen; }

  // Shows the frame drawn into the default framebuffer, then waits until the frame before it is
  // drawn: at most one frame waits for the rasteriser, so a fast loop (offscreen, uncapped)
  // cannot queue frames and their memory without bound.
  void swap();

  SDL_Window* sdlWindow() const { return m_window; }

 private:
  bool createWithContext(const WindowSettings& settings, bool gles);

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;    // SDL_GLContext
  void* m_lastFrame = nullptr;  // GLsync: the fence after the last frame shown
  bool m_fullscreen = false;
  glm::ivec2 m_windowedSize{0};  // the size to go back to when leaving fullscreen
  bool m_startedVideo = false;
  std::string m_error;
  std::string m_contextKind;
};

}  // namespace desktop
