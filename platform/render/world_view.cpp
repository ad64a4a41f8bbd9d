#include "platform/render/world_view.h"

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {

WorldView makeWorldView(const Camera& camera, float aspect, const SceneLighting& lighting) {
  WorldView out;
  const engine::Transform& t = camera.gameObject().transform();
  out.eye = t.position();
  out.view =
      glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -out.eye);
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
  const float nearClip = std::max(camera.nearClip, 0.01f);
  const float farClip = std::max(camera.farClip, nearClip * 2.0f);
  out.projection = glm::perspectiveLH_NO(fov, std::max(aspect, 0.01f), nearClip, farClip);
  out.viewProjection = out.projection * out.view;
  out.lighting = lighting;
  return out;
}

void setLightingUniforms(const ShaderProgram& program, const WorldView& view) {
  const SceneLighting& l = view.lighting;
  glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(view.viewProjection));
  glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(l.ambient));
  glUniform3fv(program.uniform("uSunDirection"), 1, glm::value_ptr(l.sunDirection));
  glUniform3fv(program.uniform("uSunColor"), 1, glm::value_ptr(l.sunColor));
  glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(view.eye));
  glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(l.fogColor));
  glUniform1f(program.uniform("uFogDensity"), l.fog ? l.fogDensity : 0.0f);
}

}  // namespace render
