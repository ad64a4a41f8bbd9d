/*
 * Brings up SDL video, a hidden window, a GL context and a framebuffer object, in that order,
 * since each step needs the one before it. A step that fails puts its reason in m_error and ends
 * the constructor early, so ok() turns false while the handles made so far stay in the members.
 * The destructor goes by those members to release just what was made.
 */
#include "platform/render/offscreen_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace render {

OffscreenContext::OffscreenContext(int width, int height, GlApi api)
    : m_width(width), m_height(height) {
  if (width <= 0 || height <= 0) {
    m_error = "offscreen context: size " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  // A normal-priority hint: an SDL_VIDEODRIVER set in the environment still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // SDL keeps only its latest message, so the first failure is copied before the second try can
    // overwrite it.
    const std::string first = SDL_GetError();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      m_error = "offscreen context: no SDL video driver (" + first + "; " + SDL_GetError() + ")";
      return;
    }
  }
  // Set only once an init has succeeded, so that the destructor's SDL_QuitSubSystem has a matching
  // start.
  m_videoStarted = true;
  if (!createWindowAndContext(api)) return;

  glGenFramebuffers(1, &m_framebuffer);
  glGenRenderbuffers(1, &m_color);
  glGenRenderbuffers(1, &m_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, m_color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    m_error = "offscreen context: the framebuffer object is incomplete";
    return;
  }
  glViewport(0, 0, width, height);
}

bool OffscreenContext::createWindowAndContext(GlApi api) {
  const bool es = api == GlApi::Es30;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_Window* window =
      SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, m_width,
                       m_height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    m_error = std::string("offscreen context: no window (") + SDL_GetError() + ")";
    return false;
  }
  m_window = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    m_error = std::string("offscreen context: no ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
              " context (" + SDL_GetError() + ")";
    return false;
  }
  // Stored before it is made current, so the destructor deletes the context even if a step below
  // fails.
  m_context = context;
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    m_error = std::string("offscreen context: cannot make it current (") + SDL_GetError() + ")";
    return false;
  }
  // epoxy gives the version as ten times the major number plus the minor, so 3.3 reads as 33. It
  // asks the current context, hence the check comes after SDL_GL_MakeCurrent.
  if (epoxy_gl_version() < (es ? 30 : 33)) {
    m_error = "offscreen context: OpenGL " + std::to_string(epoxy_gl_version()) + " is too old";
    return false;
  }
  return true;
}

void OffscreenContext::bind() const {
  if (!m_context) return;
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), static_cast<SDL_GLContext>(m_context));
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glViewport(0, 0, m_width, m_height);
}

OffscreenContext::~OffscreenContext() {
  // The GL objects go before the context that holds them, the context before its window, and the
  // window before the video subsystem.
  if (m_context) {
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_color) glDeleteRenderbuffers(1, &m_color);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
  }
  if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
  if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace render
