// How a scene is lit, derived from its settings (ambient light, fog) and the camera's clear
// colour: one directional sun whose strength follows the ambient light (a night scene's dim
// bluish ambient gives a faint moon), the sky's gradient, and how much snow lies on the ground
// (a bright, bluish ambient is the snow field's).
#pragma once

#include "platform/engine/application.h"

#include <glm/vec3.hpp>

namespace render {

struct SceneLighting {
  glm::vec3 ambient{0.4f};
  glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // towards the sun, unit length
  glm::vec3 sunColor{1.0f};
  glm::vec3 skyTop{0.55f, 0.68f, 0.8f};
  glm::vec3 skyHorizon{0.75f, 0.82f, 0.9f};
  bool fog = false;
  glm::vec3 fogColor{0.5f};
  float fogDensity = 0.0f;  // exponential-squared, per metre; 0 without fog
  float snow = 0.0f;        // 0 none .. 1 everything but the steep rock
};

SceneLighting sceneLighting(const engine::Application& app, const engine::Color& clearColor);

// Rec. 709 luma of a linear colour.
float luma(glm::vec3 color);

}  // namespace render
