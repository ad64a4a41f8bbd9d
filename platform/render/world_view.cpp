/*
 * Derives the matrices and culling planes for one camera and passes the view and its lighting to a
 * shader. The frustum is taken from the combined matrix, so it follows whatever the projection and
 * camera pose are. Its tests may keep something just outside a corner, but do not reject what is
 * visible.
 */
#include "platform/render/world_view.h"

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Clip space keeps -w <= x, y, z <= w: each plane is the fourth row plus or minus another.
  const glm::mat4 rows = glm::transpose(viewProjection);
  // Normals point inwards, so a point inside has a non-negative distance to each plane. For i = 0,
  // x >= -w gives row 3 plus row 0, and x <= w gives row 3 minus row 0.
  for (int i = 0; i < 3; ++i) {
    m_planes[2 * i] = rows[3] + rows[i];
    m_planes[2 * i + 1] = rows[3] - rows[i];
  }
  // Unit normals make the distances world units, which seesSphere needs to compare them with a
  // radius.
  for (glm::vec4& plane : m_planes) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::seesSphere(glm::vec3 centre, float radius) const {
  for (const glm::vec4& plane : m_planes) {
    // With radius 2, a centre 1.5 behind the plane is kept and one 2.5 behind is rejected.
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

bool Frustum::seesBox(glm::vec3 low, glm::vec3 high) const {
  for (const glm::vec4& plane : m_planes) {
    // The corner furthest along the plane's normal.
    const glm::vec3 corner{plane.x >= 0.0f ? high.x : low.x, plane.y >= 0.0f ? high.y : low.y,
                           plane.z >= 0.0f ? high.z : low.z};
    // If even this corner is behind the plane, the whole box is.
    if (glm::dot(glm::vec3(plane), corner) + plane.w < 0.0f) return false;
  }
  return true;
}

WorldView makeWorldView(const Camera& camera, float aspect, const SceneLighting& lighting) {
  WorldView out;
  const engine::Transform& t = camera.gameObject().transform();
  out.eye = t.position();
  // The inverse of the camera's pose: move the eye to the origin, then undo the rotation. The
  // conjugate is the inverse only for a unit quaternion.
  out.view =
      glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -out.eye);
  // Angles of 0 or 180 degrees have no usable projection.
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
  const float nearClip = std::max(camera.nearClip, 0.01f);
  // Keeps the depth range from collapsing: near 0.3 with far 0.1 gives far 0.6.
  const float farClip = std::max(camera.farClip, nearClip * 2.0f);
  // Depth runs from -1 to 1, as the frustum's near and far planes assume.
  out.projection = glm::perspectiveLH_NO(fov, std::max(aspect, 0.01f), nearClip, farClip);
  out.viewProjection = out.projection * out.view;
  out.frustum = Frustum(out.viewProjection);
  out.lighting = lighting;
  return out;
}

// glUniform calls write to the current program, so `program` must already be in use.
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
