/*
 * Creates the window together with its OpenGL context, trying desktop OpenGL first and OpenGL ES
 * second, and leaves an error text when both fail. The destructor releases whatever was reached,
 * in reverse order of creation. While running, key events may toggle fullscreen, which remembers
 * the windowed size, and each swap leaves a fence that the following swap waits on.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace desktop {

namespace {

bool isSet(const char* name) {
  // A variable that is set but empty counts as unset.
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool hasDisplay() {
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

SdlWindow::SdlWindow(const WindowSettings& settings) {
  // A hint, so an SDL_VIDEODRIVER set in the environment still wins.
  if (settings.offscreen || !hasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    m_error = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  // Lets the destructor balance the SDL_InitSubSystem call even if no window or context follows.
  m_startedVideo = true;
  if (createWithContext(settings, false)) return;
  // The second attempt overwrites m_error, so the first reason is copied to appear in the combined
  // message.
  const std::string coreError = m_error;
  if (createWithContext(settings, true)) return;
  m_error = "no OpenGL 3.3 core context (" + coreError + ") and no OpenGL ES 3.0 context (" +
            m_error + ")";
}

SdlWindow::~SdlWindow() {
  // The fence belongs to the context, so it is deleted while that context still exists.
  if (m_lastFrame) glDeleteSync(static_cast<GLsync>(m_lastFrame));
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::createWithContext(const WindowSettings& settings, bool gles) {
  // Attributes must be set before the window is created, because SDL chooses its pixel format from
  // them. The reset drops what an earlier attempt asked for, and each attempt makes a new window.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!m_window) {
    m_error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    m_error = SDL_GetError();
    // The failed window is destroyed and its pointer cleared, so a second attempt can assign
    // m_window without leaking it.
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
    return false;
  }
  // The game paces its frames itself (Application::targetFrameRate); a blocking swap on top
  // would halve the rate whenever a frame misses the display's refresh.
  SDL_GL_SetSwapInterval(0);
  m_fullscreen = settings.fullscreen;
  m_windowedSize = {settings.width, settings.height};
  m_contextKind = gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  m_error.clear();
  return true;
}

std::string SdlWindow::videoDriver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

glm::ivec2 SdlWindow::drawableSize() const {
  glm::ivec2 size{0};
  if (m_window) SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 size{0};
  if (m_window) SDL_GetWindowSize(m_window, &size.x, &size.y);
  return size;
}

bool SdlWindow::handleEvent(const SDL_Event& event) {
  // Key repeats are ignored; otherwise holding F11 would flip the mode back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
  if (key != SDLK_F11 && !altEnter) return false;
  toggleFullscreen();
  return true;
}

void SdlWindow::toggleFullscreen() {
  if (!m_window) return;
  const bool wanted = !m_fullscreen;
  // The size must be read before the switch, after which the window reports its fullscreen size.
  if (wanted) m_windowedSize = windowSize();
  // If SDL refuses, m_fullscreen keeps its value and still matches what is on the screen.
  if (SDL_SetWindowFullscreen(m_window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  m_fullscreen = wanted;
  // Without a window manager (a bare X server) nothing gives the window its old size back.
  if (!wanted) SDL_SetWindowSize(m_window, m_windowedSize.x, m_windowedSize.y);
}

void SdlWindow::swap() {
  if (!m_window) return;
  SDL_GL_SwapWindow(m_window);
  // The fence completes once the GPU has finished the commands issued before it, this frame's
  // included. After frame 3 is swapped, the wait below is on frame 2's fence, so the processor can
  // prepare frame 4 while frame 3 is still being drawn. The first swap has no earlier fence and
  // does not wait.
  GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (m_lastFrame) {
    GLsync last = static_cast<GLsync>(m_lastFrame);
    glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(last);
  }
  m_lastFrame = frame;
}

}  // namespace desktop
