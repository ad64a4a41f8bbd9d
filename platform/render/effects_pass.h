// Draws the frame's effects after the sky: impact puffs, then muzzle flashes and tracers with a
// glowing head (see effect_geometry.h), blended premultiplied (a glow adds to the colour behind
// it, a puff covers it by its opacity), with the depth test on (the ground hides a tracer behind
// a hill) and depth writes off. One stream buffer and one draw call per texture.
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
  void addPuff(const ImpactPuff& puff, double now, const WorldView& view);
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
  GlTexture m_puff;
  std::vector<EffectVertex> m_puffs;  // drawn with the puff texture, first in the buffer
  std::vector<EffectVertex> m_glows;  // with the glow texture, after them
  std::vector<EffectVertex> m_stars;  // with the star texture, last
};

}  // namespace render
