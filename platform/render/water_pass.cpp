/*
 * Builds wobbling water fans on the CPU and draws the visible ones in a single call. Each frame,
 * draw tests every surface's bounding sphere against the view frustum, gathers the fans that pass
 * into one vertex list, uploads it and issues one triangle draw. The vertices are already in world
 * space, so surfaces with different transforms can share the batch. Ripple settings are uniforms
 * and therefore common to the whole batch.
 */
#include "platform/render/water_pass.h"

#include "platform/engine/game_object.h"
#include "platform/render/terrain_pass.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace render {

std::vector<TerrainVertex> waterMesh(const WaterSurface& water, const glm::mat4& world) {
  std::vector<TerrainVertex> out;
  const glm::vec3 centre(world * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  const glm::vec3 colour(water.color.r, water.color.g, water.color.b);
  // The shore wanders in and out a little, the same way for the same place.
  const float phase = 0.37f * centre.x + 0.61f * centre.z;
  // Both sines add 1 before scaling, so the wobble stays between 0.8 and 1 and the shore never
  // leaves the rectangle. The modulo makes point 40 identical to point 0, which closes the fan
  // without a crack.
  const auto shore = [&](int i) {
    const float t = 6.2831853f * static_cast<float>(i % kShorePoints) / kShorePoints;
    const float wobble = 1.0f - 0.06f * (1.0f + std::sin(3.0f * t + phase)) -
                         0.04f * (1.0f + std::sin(5.0f * t + 2.0f * phase));
    const glm::vec4 local(0.5f * water.size.x * wobble * std::cos(t), 0.0f,
                          0.5f * water.size.z * wobble * std::sin(t), 1.0f);
    return glm::vec3(world * local);
  };
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  for (int i = 0; i < kShorePoints; ++i) {
    out.push_back({centre, up, colour, 0.0f});
    // The later shore point comes first so that the cross product of the edges points along the
    // surface's +Y; swapping the two would turn the face downwards.
    out.push_back({shore(i + 1), up, colour, 0.0f});
    out.push_back({shore(i), up, colour, 0.0f});
  }
  return out;
}

WaterPass::WaterPass(const engine::Assets& assets)
    : m_program(assets, "shaders/water.vert", "shaders/water.frag", {"shaders/lighting.glsl"}),
      m_vao(makeVertexArray()),
      m_vbo(makeBuffer()) {
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  const auto stride = static_cast<GLsizei>(sizeof(TerrainVertex));
  floatAttribute(0, 3, stride, offsetof(TerrainVertex, position));
  floatAttribute(2, 3, stride, offsetof(TerrainVertex, color));
  glBindVertexArray(0);
}

void WaterPass::draw(const std::vector<const WaterSurface*>& waters, const WorldView& view,
                     double time, const GlTexture& detail, int& triangles, int& drawCalls) {
  m_vertices.clear();
  for (const WaterSurface* water : waters) {
    const glm::mat4 world = water->transform().localToWorld();
    const glm::vec3 centre(world[3]);
    // Half the longer side times the larger horizontal axis scale: a 10 by 4 pond scaled by 2 gets
    // a radius of 10.
    const float reach =
        0.5f * std::max(water->size.x, water->size.z) *
        std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[2]))});
    if (!view.frustum.seesSphere(centre, reach)) continue;
    const std::vector<TerrainVertex> surface = waterMesh(*water, world);
    m_vertices.insert(m_vertices.end(), surface.begin(), surface.end());
  }
  if (m_vertices.empty()) return;
  // Every surface shares one ripple size and speed: the first one's.
  const WaterSurface& first = *waters.front();
  m_program.use();
  setLightingUniforms(m_program, view);
  // Wrapping at an hour before narrowing keeps float steps under a millisecond however long the
  // game runs.
  glUniform1f(m_program.uniform("uTime"), static_cast<float>(std::fmod(time, 3600.0)));
  glUniform1f(m_program.uniform("uRippleSize"), std::max(first.rippleSize, 0.05f));
  glUniform1f(m_program.uniform("uRippleSpeed"), first.rippleSpeed);
  glUniform3fv(m_program.uniform("uSkyTop"), 1, glm::value_ptr(view.lighting.skyTop));
  glUniform3fv(m_program.uniform("uSkyHorizon"), 1, glm::value_ptr(view.lighting.skyHorizon));
  bindGroundDetail(m_program, detail);
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(TerrainVertex)),
               m_vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
  glBindVertexArray(0);
  triangles += static_cast<int>(m_vertices.size()) / 3;
  ++drawCalls;
}

}  // namespace render
