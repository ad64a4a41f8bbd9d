// An OpenGL 3.3 core (or OpenGL ES 3.0) context with nothing on screen, for tests, benchmarks and
// screenshot runs: SDL's offscreen video driver (EGL) unless SDL_VIDEODRIVER names another, falling
// back to the default driver with a hidden window. Drawing goes to a width x height framebuffer
// object (RGBA8, 24-bit depth) that stays bound, so readPixels() reads what was drawn.
#pragma once

#include <string>

namespace render {

// Which OpenGL the context speaks: the desktop's, or the phones' (to check the shaders there).
enum class GlApi { Core33, Es30 };

class OffscreenContext {
 public:
  OffscreenContext(int width, int height, GlApi api = GlApi::Core33);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool ok() const { return m_error.empty(); }
  // Why there is no context ("" when there is one).
  std::string error() const { return m_error; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Makes the context current and binds its framebuffer again (after code that used another).
  void bind() const;

 private:
  bool createWindowAndContext(GlApi api);

  int m_width;
  int m_height;
  std::string m_error;
  bool m_videoStarted = false;
  void* m_window = nullptr;   // SDL_Window
  void* m_context = nullptr;  // SDL_GLContext
  unsigned m_framebuffer = 0;
  unsigned m_color = 0;
  unsigned m_depth = 0;
};

}  // namespace render
