#include "platform/render/sky_pass.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace render {

SkyPass::SkyPass(const engine::Assets& assets)
    : m_program(assets, "shaders/sky.vert", "shaders/sky.frag"), m_vao(makeVertexArray()) {}

void SkyPass::draw(const WorldView& view, double time, int& triangles, int& drawCalls) {
  const SceneLighting& l = view.lighting;
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  m_program.use();
  glUniformMatrix4fv(m_program.uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(inverse));
  glUniform3fv(m_program.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform3fv(m_program.uniform("uSkyTop"), 1, glm::value_ptr(l.skyTop));
  glUniform3fv(m_program.uniform("uSkyHorizon"), 1, glm::value_ptr(l.skyHorizon));
  glUniform3fv(m_program.uniform("uDiscDirection"), 1, glm::value_ptr(l.sunDirection));
  glUniform3fv(m_program.uniform("uDiscColor"), 1, glm::value_ptr(l.discColor));
  glUniform1f(m_program.uniform("uDiscRadius"), l.discRadius);
  glUniform1f(m_program.uniform("uNight"), l.night ? 1.0f : 0.0f);
  glUniform1f(m_program.uniform("uClouds"), l.clouds);
  glUniform3fv(m_program.uniform("uCloudLit"), 1, glm::value_ptr(l.cloudLit));
  glUniform3fv(m_program.uniform("uCloudShade"), 1, glm::value_ptr(l.cloudShade));
  glUniform3fv(m_program.uniform("uFogColor"), 1, glm::value_ptr(l.fogColor));
  glUniform1f(m_program.uniform("uSkyFog"), l.fog ? l.skyFog : 0.0f);
  // Wrapped so the drift keeps its precision in a long session.
  glUniform1f(m_program.uniform("uTime"), static_cast<float>(std::fmod(time, 20000.0)));
  // At the far plane, after the world: only the pixels nothing else covered are shaded.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(m_vao.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  triangles += 1;
  ++drawCalls;
}

}  // namespace render
