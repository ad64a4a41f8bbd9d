/*
 * Sorts parts and ready-made shapes into one instance list per shape kind, then draws each list
 * with a single call. The constructor uploads the unit meshes once and fixes how each vertex array
 * reads its two buffers; draw rebuilds the lists and refills only the instance buffers. A shape
 * kind's index ties it all together, choosing the mesh, the buffers and the list alike.
 */
#include "platform/render/model_pass.h"

#include "platform/engine/game_object.h"
#include "platform/render/shape_mesh.h"

#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

// Must list the kinds in the order kindIndex numbers them and hold kKinds entries, or parts would
// be drawn with another kind's mesh.
constexpr anim::ShapeKind kKindOrder[] = {anim::ShapeKind::Box, anim::ShapeKind::Ellipsoid,
                                          anim::ShapeKind::Cylinder, anim::ShapeKind::Cone};

int kindIndex(anim::ShapeKind kind) {
  switch (kind) {
    case anim::ShapeKind::Box:
      return 0;
    case anim::ShapeKind::Ellipsoid:
      return 1;
    case anim::ShapeKind::Cylinder:
      return 2;
    case anim::ShapeKind::Cone:
      return 3;
    case anim::ShapeKind::None:
      break;
  }
  // No mesh for this kind; draw skips negative indices before they reach m_kinds.
  return -1;
}

glm::vec4 partColor(const anim::ModelPart& part) {
  return {part.color.r, part.color.g, part.color.b, part.color.a};
}

// The unit shape fills the cube of side 1, so half the cube's diagonal under the matrix bounds it.
bool inView(const glm::mat4& model, const Frustum& frustum) {
  // The columns are the cube's edges in the world: edges of 2, 1 and 2 metres give 0.5 * sqrt(9) =
  // 1.5 metres.
  const glm::vec3 x(model[0]), y(model[1]), z(model[2]);
  const float radius = 0.5f * std::sqrt(glm::dot(x, x) + glm::dot(y, y) + glm::dot(z, z));
  return frustum.seesSphere(glm::vec3(model[3]), radius);
}

}  // namespace

glm::mat4 partModel(const anim::ModelPart& part) {
  const glm::mat4 world = part.gameObject().transform().localToWorld();
  // The size is applied first, so it stretches the shape about its own centre and leaves the
  // offset unscaled.
  return glm::scale(glm::translate(world, part.offset), part.size);
}

bool shapeInstance(const glm::mat4& model, glm::vec4 color, PartInstance& out) {
  out.model = model;
  const glm::mat3 linear(out.model);
  const float det = glm::determinant(linear);
  // The inverse below divides by this determinant, which is the scaled volume: 1e-12 is a cube a
  // tenth of a millimetre wide. Testing the absolute value lets mirrored shapes through. On false,
  // `out` already holds the new model matrix but its old normal matrix and colour.
  if (!std::isfinite(det) || std::abs(det) < 1e-12f) return false;
  // The inverse transpose keeps normals perpendicular to the surface when the three sizes differ.
  out.normalMatrix = glm::transpose(glm::inverse(linear));
  out.color = color;
  return true;
}

bool partInstance(const anim::ModelPart& part, PartInstance& out) {
  return shapeInstance(partModel(part), partColor(part), out);
}

ModelPass::ModelPass(const engine::Assets& assets)
    : m_program(assets, "shaders/model.vert", "shaders/model.frag", {"shaders/lighting.glsl"}) {
  for (int k = 0; k < kKinds; ++k) {
    Kind& kind = m_kinds[k];
    const TriangleList mesh = unitShapeMesh(kKindOrder[k]);
    kind.vertexCount = static_cast<int>(mesh.size());
    kind.vao = makeVertexArray();
    kind.mesh = makeBuffer();
    kind.instanceBuffer = makeBuffer();
    glBindVertexArray(kind.vao.id());

    glBindBuffer(GL_ARRAY_BUFFER, kind.mesh.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(MeshVertex)),
                 mesh.data(), GL_STATIC_DRAW);
    const auto vertexStride = static_cast<GLsizei>(sizeof(MeshVertex));
    floatAttribute(0, 3, vertexStride, offsetof(MeshVertex, position));
    floatAttribute(1, 3, vertexStride, offsetof(MeshVertex, normal));

    // Attributes read from the buffer bound when they are set up, so this switch has to come after
    // the mesh's attributes and before the per-instance ones.
    glBindBuffer(GL_ARRAY_BUFFER, kind.instanceBuffer.id());
    const auto stride = static_cast<GLsizei>(sizeof(PartInstance));
    const auto perInstance = [&](GLuint index, GLint size, size_t offset) {
      floatAttribute(index, size, stride, offset);
      glVertexAttribDivisor(index, 1);
    };
    // An attribute holds at most four floats, so matrices go in by column: model in 2 to 5, normal
    // matrix in 6 to 8, colour in 9. The vertex shader has to use the same locations.
    for (GLuint column = 0; column < 4; ++column) {
      perInstance(2 + column, 4, offsetof(PartInstance, model) + column * sizeof(glm::vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
      perInstance(6 + column, 3, offsetof(PartInstance, normalMatrix) + column * sizeof(glm::vec3));
    }
    perInstance(9, 4, offsetof(PartInstance, color));
  }
  glBindVertexArray(0);
}

void ModelPass::draw(const std::vector<const anim::ModelPart*>& parts,
                     const std::vector<ShapeInstance>& shapes, const WorldView& view,
                     int& triangles, int& drawCalls) {
  // Clearing keeps the vectors' capacity, so a steady scene soon stops allocating here.
  for (Kind& kind : m_kinds) kind.instances.clear();
  PartInstance instance;
  for (const anim::ModelPart* part : parts) {
    const int k = kindIndex(part->shape);
    if (k < 0) continue;
    const glm::mat4 model = partModel(*part);
    // The view test goes first, sparing parts out of view the matrix inverse.
    if (inView(model, view.frustum) && shapeInstance(model, partColor(*part), instance)) {
      m_kinds[k].instances.push_back(instance);
    }
  }
  for (const ShapeInstance& shape : shapes) {
    const int k = kindIndex(shape.kind);
    if (k >= 0 && inView(shape.instance.model, view.frustum)) {
      m_kinds[k].instances.push_back(shape.instance);
    }
  }
  m_program.use();
  setLightingUniforms(m_program, view);
  for (Kind& kind : m_kinds) {
    if (kind.instances.empty()) continue;
    const auto count = static_cast<GLsizei>(kind.instances.size());
    glBindVertexArray(kind.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, kind.instanceBuffer.id());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(kind.instances.size() * sizeof(PartInstance)),
                 kind.instances.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, kind.vertexCount, count);
    // A mesh of 36 vertices drawn for 10 instances adds 12 * 10 = 120 triangles.
    triangles += kind.vertexCount / 3 * count;
    ++drawCalls;
  }
  glBindVertexArray(0);
}

}  // namespace render
