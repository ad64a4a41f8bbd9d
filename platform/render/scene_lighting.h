// How a scene is lit, derived from its settings (ambient light, fog, sky) and the camera's clear
// colour: one directional light, the sun by day and the moon at night, whose strength follows the
// ambient light; the sky's gradient, its disc (sun or moon) and clouds; how dark the shadows under
// things are; and how much snow lies on the ground (a bright, bluish ambient is the snow field's).
#pragma once

#include "platform/engine/application.h"

#include <glm/vec3.hpp>

namespace render {

struct SceneLighting {
  glm::vec3 ambient{0.4f};
  glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // towards the sun (the moon at night), unit length
  glm::vec3 sunColor{1.0f};
  bool night = false;
  glm::vec3 skyTop{0.55f, 0.68f, 0.8f};
  glm::vec3 skyHorizon{0.75f, 0.82f, 0.9f};
  glm::vec3 discColor{1.0f};   // the sun's or the moon's face
  float discRadius = 0.02f;    // radians; its glow reaches a few times further
  float clouds = 0.0f;         // 0 clear .. 1 overcast
  glm::vec3 cloudLit{1.0f};    // a cloud's side towards the light
  glm::vec3 cloudShade{0.7f};  // its thick underside
  bool fog = false;
  glm::vec3 fogColor{0.5f};
  float fogDensity = 0.0f;      // exponential-squared, per metre; 0 without fog
  float skyFog = 0.0f;          // the fog looking straight up: density times the fog's depth
  float shadowDarkness = 0.5f;  // 0 none .. 1 black: what a full shadow takes from the ground
  float snow = 0.0f;            // 0 none .. 1 everything but the steep rock
};

SceneLighting sceneLighting(const engine::Application& app, const engine::Color& clearColor);

// Unit vector towards a sky body at (azimuth, elevation) degrees, as SkySettings gives them.
glm::vec3 skyDirection(engine::Vec2 azimuthElevation);

// Rec. 709 luma of a linear colour.
float luma(glm::vec3 color);

}  // namespace render
