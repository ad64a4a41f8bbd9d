/*
 * Builds one mesh of shadow patches for all parts on the CPU, then uploads and draws it in a
 * single blended call. The constructor records the vertex layout once; each draw refills the
 * vertex and index lists, dropping parts by distance, patch and view before the costlier mesh
 * step. Blending, polygon offset and depth writes are switched back before draw returns.
 */
#include "platform/render/shadow_pass.h"

#include "platform/engine/game_object.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/model_pass.h"

#include <cmath>
#include <cstddef>

namespace render {

namespace {

// The terrain under (x, z): the first whose square holds it, else the first of all.
const physics::Terrain* terrainUnder(const std::vector<physics::Terrain*>& terrains, float x,
                                     float z) {
  // Borders count as inside, so where terrains touch or overlap the earlier one in the list
  // answers.
  for (const physics::Terrain* t : terrains) {
    const glm::vec3 corner = t->transform().position();
    if (x >= corner.x && z >= corner.z && x <= corner.x + t->size.x && z <= corner.z + t->size.z) {
      return t;
    }
  }
  // Needs a list that is not empty, which draw ensures by returning early.
  return terrains.front();
}

// Shadows further than this are lost in the ground's own detail even through the scope.
constexpr float kFarthest = 400.0f;

}  // namespace

ShadowPass::ShadowPass(const engine::Assets& assets)
    : m_program(assets, "shaders/shadow.vert", "shaders/shadow.frag", {"shaders/lighting.glsl"}),
      m_vao(makeVertexArray()),
      m_vertexBuffer(makeBuffer()),
      m_indexBuffer(makeBuffer()) {
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.id());
  const auto stride = static_cast<GLsizei>(sizeof(ShadowVertex));
  floatAttribute(0, 3, stride, offsetof(ShadowVertex, position));
  floatAttribute(1, 2, stride, offsetof(ShadowVertex, ellipse));
  floatAttribute(2, 1, stride, offsetof(ShadowVertex, darkness));
  // The vertex array remembers this binding, so it must be made while the array is bound; draw
  // then uploads indices without binding the buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.id());
  glBindVertexArray(0);
}

void ShadowPass::draw(const std::vector<const anim::ModelPart*>& parts,
                      const std::vector<physics::Terrain*>& terrains, const WorldView& view,
                      int& triangles, int& drawCalls) {
  if (terrains.empty() || view.lighting.shadowDarkness <= 0.0f) return;
  m_vertices.clear();
  m_indices.clear();
  // The terrain is looked up for each point, so a patch lying across two terrains follows both.
  const auto groundAt = [&](float x, float z) {
    return terrainUnder(terrains, x, z)->heightAt(x, z);
  };
  // Patches of one body overlap (legs under the trunk), so each alone is a little lighter.
  const float darkness = 0.75f * view.lighting.shadowDarkness;
  PartInstance instance;
  ShadowPatch patch;
  for (const anim::ModelPart* part : parts) {
    if (part->shape == anim::ShapeKind::None || !partInstance(*part, instance)) continue;
    // The matrix's fourth column is its translation, the part's position in the world.
    const glm::vec3 centre(instance.model[3]);
    if (glm::length(centre - view.eye) > kFarthest) continue;
    const float ground = groundAt(centre.x, centre.z);
    if (!shadowPatch(instance.model, ground, view.lighting.sunDirection, darkness, patch)) {
      continue;
    }
    // The ground under the part, give or take the slope's rise over the patch.
    const glm::vec3 middle(patch.centre.x, ground, patch.centre.y);
    // With half-lengths of 2 and 1 the sphere's radius is 1.5 * 2 + 1 = 4.
    if (!view.frustum.seesSphere(middle,
                                 1.5f * std::max(patch.halfLength, patch.halfWidth) + 1.0f)) {
      continue;
    }
    appendShadowMesh(patch, groundAt, m_vertices, m_indices);
  }
  // Returning here leaves the GL state and both counters untouched.
  if (m_indices.empty()) return;

  m_program.use();
  setLightingUniforms(m_program, view);
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(ShadowVertex)),
               m_vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(m_indices.size() * sizeof(unsigned)), m_indices.data(),
               GL_STREAM_DRAW);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the patches towards the viewer, so they win the depth test against the
  // ground they lie on.
  glPolygonOffset(-1.0f, -2.0f);
  glEnable(GL_BLEND);
  // The ground's colour is multiplied by the shader's: 1 leaves it as it is, and two patches of
  // 0.6 leave 0.36 in either order.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  const auto count = static_cast<GLsizei>(m_indices.size());
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  glDisable(GL_BLEND);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Left off, this would also stop later depth clears from working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  // Both counters are added to, not set, so the caller can total several passes.
  triangles += count / 3;
  ++drawCalls;
}

}  // namespace render
