#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace anim {

// A part's transform relative to its parent: scale, then rotate, then translate (M = T * R * S).
struct Trs {
  glm::vec3 position{0.0f};
  glm::quat rotation = glm::identity<glm::quat>();
  glm::vec3 scale{1.0f};

  glm::mat4 matrix() const;
};

// Rotation from Euler angles in degrees as model files write them: [x, y, z] = [pitch, yaw, roll].
// Right-handed, Y up: the part yaws about Y, then pitches about its new X, then rolls about its new
// Z, so q = Ry(y) * Rx(x) * Rz(z). A positive angle turns counter-clockwise when looking down the
// axis towards the origin (right-hand rule), e.g. [0, 90, 0] turns +Z towards +X.
glm::quat eulerDegrees(glm::vec3 degrees);

}  // namespace anim
