// A linked GLSL program read from assets/shaders. The files hold the shader bodies only; the
// loader puts "#version 330 core" or "#version 300 es" (with a default float precision) in
// front, chosen by the context, so the same files serve the desktop and OpenGL ES 3.0.
#pragma once

#include "platform/engine/assets.h"

#include <epoxy/gl.h>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Whether the current context is OpenGL ES.
bool contextIsEs();

// The assembled source of one shader stage: the version header, then each file N (from 1) behind
// a "#line N*100000+1 N" directive, so a driver's log tells the file by the source-string number or
// by the line's hundred-thousands, and the line within the file by the rest.
std::string assembleShader(bool openGlEs, const std::vector<std::string>& fileBodies);
// Rewrites a driver log's "N:line(column)" or "N(line)" prefixes as "file:line:".
std::string mapShaderLog(std::string_view log, const std::vector<std::string>& files);

class ShaderProgram {
 public:
  // Compiles `vertexPath` and `fragmentPath` (asset paths), each preceded by the files in
  // `includes` (asset paths of shared functions), and links them. Throws RenderError naming
  // the file and line of a compile error, or the missing file.
  ShaderProgram(const engine::Assets& assets, const std::string& vertexPath,
                const std::string& fragmentPath, const std::vector<std::string>& includes = {});
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  GLuint id() const { return m_program; }
  void use() const { glUseProgram(m_program); }
  // -1 for a uniform the program does not use (the GL ignores writes to -1).
  GLint uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

 private:
  GLuint m_program = 0;
};

}  // namespace render
