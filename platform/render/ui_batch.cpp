/*
 * Collects quads as plain vertices plus a list of runs, then uploads and draws them together. A
 * frame goes begin, any number of quads, flush; begin discards whatever was not flushed. Textures
 * are held by id only, so they must live until the flush. Flushing leaves depth testing, culling
 * and blending disabled.
 */
#include "platform/render/ui_batch.h"

#include <cstddef>

namespace render {

UiBatch::UiBatch(const engine::Assets& assets)
    : m_program(assets, "shaders/ui.vert", "shaders/ui.frag"),
      m_viewSizeUniform(m_program.uniform("uViewSize")),
      m_vao(makeVertexArray()),
      m_vbo(makeBuffer()) {
  // Plain colour quads sample this single white texel, so they share the textured quads' program.
  const unsigned char white[4] = {255, 255, 255, 255};
  m_white = makeRgbaTexture(1, 1, white);
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  floatAttribute(0, 2, stride, offsetof(Vertex, position));
  floatAttribute(1, 2, stride, offsetof(Vertex, uv));
  floatAttribute(2, 4, stride, offsetof(Vertex, color));
  glBindVertexArray(0);
  glUseProgram(m_program.id());
  // The program keeps this value, so flush only has to bind to unit 0.
  glUniform1i(m_program.uniform("uTexture"), 0);
}

void UiBatch::begin(glm::vec2 viewSize) {
  m_viewSize = viewSize;
  m_vertices.clear();
  m_runs.clear();
}

void UiBatch::quad(const gui::Rect& r, glm::vec4 uv, glm::vec4 color, GLuint texture, Blend blend) {
  if (r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) return;
  const GLuint tex = texture ? texture : m_white.id();
  const int first = static_cast<int>(m_vertices.size());
  // Only neighbouring quads merge, which preserves painting order: textures A, A, B, A make three
  // runs of 12, 6 and 6 vertices.
  if (m_runs.empty() || m_runs.back().texture != tex || m_runs.back().blend != blend) {
    m_runs.push_back({tex, blend, first, 0});
  }
  const Vertex topLeft{{r.x, r.y}, {uv.x, uv.y}, color};
  const Vertex topRight{{r.x + r.width, r.y}, {uv.z, uv.y}, color};
  const Vertex bottomLeft{{r.x, r.y + r.height}, {uv.x, uv.w}, color};
  const Vertex bottomRight{{r.x + r.width, r.y + r.height}, {uv.z, uv.w}, color};
  for (const Vertex& v : {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
    m_vertices.push_back(v);
  }
  m_runs.back().count += 6;
}

void UiBatch::flush(int& triangles, int& drawCalls) {
  if (m_vertices.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  m_program.use();
  glUniform2f(m_viewSizeUniform, m_viewSize.x, m_viewSize.y);
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
               m_vertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : m_runs) {
    if (run.blend == Blend::Add) {
      // The alpha factors leave the framebuffer's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      // Alpha uses GL_ONE for its source: 0.5 over opaque gives 0.5 + 0.5 = 1. With GL_SRC_ALPHA
      // it would fall to 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    triangles += run.count / 3;
    ++drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  m_vertices.clear();
  m_runs.clear();
}

}  // namespace render
