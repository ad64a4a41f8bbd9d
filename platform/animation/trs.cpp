/*
 * Composes a part's matrix without multiplying three: scaling the rotation's columns yields R * S,
 * and the fourth column then takes the position.
 */
#include "platform/animation/trs.h"

namespace anim {

glm::mat4 Trs::matrix() const {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

glm::quat eulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace anim
