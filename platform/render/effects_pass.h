// Draws the frame's glowing effects after the sky: muzzle flashes and tracers (see
// effect_geometry.h), added to the colour behind them, with the depth test on (the ground hides
// a tracer behind a hill) and depth writes off. One stream buffer and one draw call per texture.
#pragma once

#include "platform/engine/assets.h"
#include "platform/render/effect_geometry.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

#include <vector>

namespace render {

class EffectsPass {
 public:
  explicit EffectsPass(const engine::Assets& assets);

  // Starts a frame's effects.
  void begin();
  void addFlash(const MuzzleFlash& flash, float strength, const WorldView& view);
  void addTracer(const Tracer& tracer, double now, const WorldView& view);
  // Draws what was added; adds the triangles and draw calls it made.
  void draw(const WorldView& view, int& triangles, int& drawCalls);

 private:
  void drawRun(int first, int count, GLuint texture, int& triangles, int& drawCalls);

  ShaderProgram m_program;
  GLint m_viewProjectionUniform;
  GlVertexArray m_vao;
  GlBuffer m_vbo;
  GlTexture m_star;
  GlTexture m_glow;
  std::vector<EffectVertex> m_glows;  // drawn with the glow texture, first in the buffer
  std::vector<EffectVertex> m_stars;  // with the star texture, after them
};

}  // namespace render
