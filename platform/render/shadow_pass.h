// Draws the soft shadows (contact_shadows.h) of the given model parts in view over the ground
// already drawn: depth-tested against it, writing no depth, each patch darkening what lies under
// it, so the animals, trees and rocks standing in a patch stay lit. Patches fade with the fog as
// the ground does.
#pragma once

#include "platform/animation/components/model_part.h"
#include "platform/render/contact_shadows.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

#include <vector>

namespace physics {
class Terrain;
}

namespace render {

class ShadowPass {
 public:
  explicit ShadowPass(const engine::Assets& assets);

  // Without a terrain there is no ground to lay shadows on, and nothing is drawn.
  void draw(const std::vector<const anim::ModelPart*>& parts,
            const std::vector<physics::Terrain*>& terrains, const WorldView& view, int& triangles,
            int& drawCalls);

 private:
  ShaderProgram m_program;
  GlVertexArray m_vao;
  GlBuffer m_vertexBuffer;
  GlBuffer m_indexBuffer;
  std::vector<ShadowVertex> m_vertices;
  std::vector<unsigned> m_indices;
};

}  // namespace render
