// What the world passes share for one frame: the camera's matrices and the scene's light, and
// how they reach the shaders that include shaders/lighting.glsl.
#pragma once

#include "platform/render/scene_lighting.h"
#include "platform/render/shader_program.h"

#include <glm/mat4x4.hpp>

namespace render {

class Camera;

struct WorldView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 eye{0.0f};
  SceneLighting lighting;
};

// The camera's view of the world at this aspect (width / height). The scenes' space has X right,
// Y up and Z forward, so the view keeps that handedness: a left-handed projection looks along +Z
// and the world's front faces wind clockwise on screen.
WorldView makeWorldView(const Camera& camera, float aspect, const SceneLighting& lighting);

void setLightingUniforms(const ShaderProgram& program, const WorldView& view);

}  // namespace render
