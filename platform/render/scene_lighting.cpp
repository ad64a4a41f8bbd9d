#include "platform/render/scene_lighting.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace render {

namespace {

glm::vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// How far into the fog the sky lies, metres: the sky fades into the fog as distant ground does.
constexpr float kSkyFogDistance = 500.0f;

}  // namespace

float luma(glm::vec3 color) {
  return glm::dot(color, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

SceneLighting sceneLighting(const engine::Application& app, const engine::Color& clearColor) {
  SceneLighting out;
  out.ambient = rgb(app.ambientLight());
  const float brightness = luma(out.ambient);

  // Low in the south-west, so slopes facing the player's usual view show relief.
  out.sunDirection = glm::normalize(glm::vec3(-0.45f, 0.75f, -0.35f));
  // Bright scenes get a strong sun, but ambient plus sun stays near 1.2 on flat ground, so the
  // snow field's white keeps its shading instead of burning out.
  const float strength =
      glm::clamp(brightness * 1.6f, 0.25f, std::max(0.25f, (1.2f - brightness) / 0.75f));
  const glm::vec3 warmWhite{1.0f, 0.95f, 0.86f};
  out.sunColor = glm::mix(warmWhite, out.ambient / glm::max(brightness, 0.05f), 0.3f) * strength;

  out.skyTop = rgb(clearColor);
  out.skyHorizon = glm::mix(out.skyTop, glm::vec3(1.0f), 0.35f);

  const engine::FogSettings& fog = app.fog();
  if (fog.enabled && fog.density > 0.0f) {
    out.fog = true;
    out.fogColor = rgb(fog.color);
    out.fogDensity = fog.density;
    const float d = fog.density * kSkyFogDistance;
    const float seen = glm::exp(-d * d);
    out.skyTop = glm::mix(out.fogColor, out.skyTop, seen);
    out.skyHorizon = glm::mix(out.fogColor, out.skyHorizon, seen * 0.5f);
  }

  const float blueness = out.ambient.b - out.ambient.r;
  out.snow = glm::smoothstep(0.6f, 0.7f, brightness) * glm::smoothstep(0.03f, 0.08f, blueness);
  return out;
}

}  // namespace render
