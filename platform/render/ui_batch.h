// The 2D batch both GUIs and the scope draw through: textured, tinted quads in screen pixels
// (origin top-left, y down), collected in call order and drawn with one buffer upload and one
// draw call per run of quads that share a texture and blending. Depth off; quads are blended over
// what is behind them by their alpha, or added to it (light, such as the scope's flash).
#pragma once

#include "platform/engine/assets.h"
#include "platform/gui/rect.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace render {

class UiBatch {
 public:
  explicit UiBatch(const engine::Assets& assets);

  enum class Blend { Over, Add };

  // Starts a batch whose coordinates span `viewSize` pixels across the viewport.
  void begin(glm::vec2 viewSize);
  glm::vec2 viewSize() const { return m_viewSize; }
  // A quad of `texture` (0: plain colour) over `uv` (u0, v0, u1, v1; v0 is the image's top row),
  // multiplied by `color` (straight alpha; an added quad adds its colour times its alpha).
  void quad(const gui::Rect& rect, glm::vec4 uv, glm::vec4 color, GLuint texture,
            Blend blend = Blend::Over);
  void fill(const gui::Rect& rect, glm::vec4 color) { quad(rect, {0, 0, 1, 1}, color, 0); }
  // Draws what was collected; adds the triangles and draw calls it made.
  void flush(int& triangles, int& drawCalls);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  struct Run {
    GLuint texture;
    Blend blend;
    int first;
    int count;
  };

  ShaderProgram m_program;
  GLint m_viewSizeUniform;
  GlVertexArray m_vao;
  GlBuffer m_vbo;
  GlTexture m_white;
  glm::vec2 m_viewSize{1.0f};
  std::vector<Vertex> m_vertices;
  std::vector<Run> m_runs;
};

}  // namespace render
