// What the world passes share for one frame: the camera's matrices and the scene's light, and
// how they reach the shaders that include shaders/lighting.glsl.
#pragma once

#include "platform/render/scene_lighting.h"
#include "platform/render/shader_program.h"

#include <array>
#include <glm/mat4x4.hpp>

namespace render {

class Camera;

// The six planes bounding what a view-projection sees, normals pointing inwards, each scaled so
// that dot(normal, p) + w is the distance of p in front of it.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the sphere lies wholly outside (it may still be off screen when true).
  bool seesSphere(glm::vec3 centre, float radius) const;
  bool seesBox(glm::vec3 low, glm::vec3 high) const;

 private:
  std::array<glm::vec4, 6> m_planes{};
};

struct WorldView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 eye{0.0f};
  Frustum frustum;
  SceneLighting lighting;
};

// The camera's view of the world at this aspect (width / height). The scenes' space has X right,
// Y up and Z forward, so the view keeps that handedness: a left-handed projection looks along +Z
// and the world's front faces wind clockwise on screen.
WorldView makeWorldView(const Camera& camera, float aspect, const SceneLighting& lighting);

void setLightingUniforms(const ShaderProgram& program, const WorldView& view);

}  // namespace render
