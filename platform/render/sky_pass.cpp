/*
 * Draws the sky from the inverse view-projection, the eye and two colours. It relies on the depth
 * the world left, and leaves depth writes on and GL_LESS set.
 */
#include "platform/render/sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace render {

SkyPass::SkyPass(const engine::Assets& assets)
    : m_program(assets, "shaders/sky.vert", "shaders/sky.frag"), m_vao(makeVertexArray()) {}

void SkyPass::draw(const WorldView& view, int& triangles, int& drawCalls) {
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  m_program.use();
  glUniformMatrix4fv(m_program.uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(inverse));
  glUniform3fv(m_program.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform3fv(m_program.uniform("uSkyTop"), 1, glm::value_ptr(view.lighting.skyTop));
  glUniform3fv(m_program.uniform("uSkyHorizon"), 1, glm::value_ptr(view.lighting.skyHorizon));
  // At the far plane, after the world: only the pixels nothing else covered are shaded.
  glEnable(GL_DEPTH_TEST);
  // The far plane's depth equals the usual cleared depth of 1, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(m_vao.id());
  // This pass supplies no vertex data, so the vertex shader must place the corners.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  triangles += 1;
  ++drawCalls;
}

}  // namespace render
