// What the renderer throws when it cannot start: a shader that does not compile or link (naming
// the file and line), a missing shader file, no OpenGL context.
#pragma once

#include <stdexcept>
#include <string>

namespace render {

class RenderError : public std::runtime_error {
 public:
  explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace render
