// The sky behind everything: a gradient over the view directions with the sun or moon, clouds
// and (at night) stars worked out in its shader, drawn as one screen-filling triangle at the far
// plane after the world, so it shades only the pixels left uncovered.
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

namespace render {

class SkyPass {
 public:
  explicit SkyPass(const engine::Assets& assets);
  // `time`: the world's seconds since start, which move the clouds.
  void draw(const WorldView& view, double time, int& triangles, int& drawCalls);

 private:
  ShaderProgram m_program;
  GlVertexArray m_vao;  // core profiles draw only with a vertex array bound
};

}  // namespace render
