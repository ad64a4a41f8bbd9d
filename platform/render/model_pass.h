// Draws the model parts: one unit mesh per shape kind and one instanced draw call per kind, each
// instance carrying its part's world matrix, normal matrix and colour. Parts wholly outside the
// view are left out before they reach the GL.
#pragma once

#include "platform/animation/components/model_part.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

#include <array>
#include <glm/mat3x3.hpp>
#include <vector>

namespace render {

// One part as the instanced draw reads it.
struct PartInstance {
  glm::mat4 model;
  glm::mat3 normalMatrix;
  glm::vec4 color;
};

// A shape the renderer adds of its own (a bullet's body), drawn with the parts.
struct ShapeInstance {
  anim::ShapeKind kind;
  PartInstance instance;
};

// A part's world matrix: its object's, then its offset and size applied to the unit shape.
glm::mat4 partModel(const anim::ModelPart& part);
// The instance of a part: its object's world matrix, then its offset and size applied to the
// unit shape. False for a part with a degenerate (zero-size) matrix, which draws nothing.
bool partInstance(const anim::ModelPart& part, PartInstance& out);
// The same for a unit shape under `model`; fills the normal matrix and colour.
bool shapeInstance(const glm::mat4& model, glm::vec4 color, PartInstance& out);

class ModelPass {
 public:
  explicit ModelPass(const engine::Assets& assets);

  void draw(const std::vector<const anim::ModelPart*>& parts,
            const std::vector<ShapeInstance>& shapes, const WorldView& view, int& triangles,
            int& drawCalls);

 private:
  static constexpr int kKinds = 4;  // box, ellipsoid, cylinder, cone
  struct Kind {
    GlVertexArray vao;
    GlBuffer mesh;
    GlBuffer instanceBuffer;
    int vertexCount = 0;
    std::vector<PartInstance> instances;
  };

  ShaderProgram m_program;
  std::array<Kind, kKinds> m_kinds;
};

}  // namespace render
