// Which OpenGL the offscreen render tests draw with: OpenGL 3.3 core, or OpenGL ES 3.0 (the
// phones') when HUNT_GL_API=es, as ctest's "gles." copies of the render suites set it. A run that
// asks for OpenGL ES and gets no context fails instead of skipping.
#pragma once

#include "platform/render/offscreen_context.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace render_tests {

inline render::GlApi requestedGlApi() {
  const char* api = std::getenv("HUNT_GL_API");
  return api && std::string_view(api) == "es" ? render::GlApi::Es30 : render::GlApi::Core33;
}

// The shared offscreen context every case of a test program draws into, `width` x `height`, made
// on first use and kept to the end of the process (closing it unloads the GL driver, whose own
// allocations then read as leaks to the sanitizer); null, with `error`, when none can be made.
inline render::OffscreenContext* sharedOffscreenContext(int width, int height, std::string& error) {
  static render::OffscreenContext* const context = [&] {
    // Software rendering on any machine, so frames are the same with or without a GPU.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    return new render::OffscreenContext(width, height, requestedGlApi());
  }();
  if (!context->ok()) {
    error = context->error();
    if (requestedGlApi() == render::GlApi::Es30) ADD_FAILURE() << "HUNT_GL_API=es: " << error;
    return nullptr;
  }
  context->bind();
  return context;
}

}  // namespace render_tests
