#include "platform/render/scene_lighting.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace render {

namespace {

glm::vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// How deep the fog lies, metres: looking straight up the sky shows through this much of it, and
// towards the horizon through ever more, so the sky meets the distant ground in the fog's colour.
constexpr float kFogDepth = 60.0f;

const glm::vec3 kSunFace{1.0f, 0.97f, 0.86f};
const glm::vec3 kMoonFace{0.9f, 0.93f, 1.0f};
// Moonlight: cool and strong enough that what stands in it reads against the dark ground.
const glm::vec3 kMoonlight{0.5f, 0.58f, 0.78f};

}  // namespace

float luma(glm::vec3 color) {
  return glm::dot(color, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

glm::vec3 skyDirection(engine::Vec2 azimuthElevation) {
  const float azimuth = glm::radians(azimuthElevation.x);
  const float elevation = glm::radians(azimuthElevation.y);
  return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
          std::cos(azimuth) * std::cos(elevation)};
}

SceneLighting sceneLighting(const engine::Application& app, const engine::Color& clearColor) {
  SceneLighting out;
  const engine::SkySettings& sky = app.sky();
  out.ambient = rgb(app.ambientLight());
  const float brightness = luma(out.ambient);
  out.night = sky.night;
  out.sunDirection = skyDirection(out.night ? sky.moon : sky.sun);
  if (out.night) {
    out.sunColor = kMoonlight;
  } else {
    // Bright scenes get a strong sun, but ambient plus sun stays near 1.2 on flat ground, so the
    // snow field's white keeps its shading instead of burning out.
    const float strength =
        glm::clamp(brightness * 1.6f, 0.25f, std::max(0.25f, (1.2f - brightness) / 0.75f));
    const glm::vec3 warmWhite{1.0f, 0.95f, 0.86f};
    out.sunColor = glm::mix(warmWhite, out.ambient / glm::max(brightness, 0.05f), 0.3f) * strength;
  }

  out.skyTop = rgb(clearColor);
  out.skyHorizon = glm::mix(out.skyTop, glm::vec3(1.0f), out.night ? 0.08f : 0.35f);
  out.discColor = out.night ? kMoonFace : kSunFace;
  out.discRadius = out.night ? 0.03f : 0.035f;
  out.clouds = sky.clouds;
  if (out.night) {
    out.cloudLit = out.skyTop * 1.6f + 0.06f * kMoonlight;
    out.cloudShade = out.skyTop * 0.7f;
  } else {
    out.cloudLit = glm::mix(glm::vec3(1.0f, 0.99f, 0.96f), out.skyHorizon, 0.1f);
    out.cloudShade = glm::mix(out.skyHorizon, glm::vec3(0.42f, 0.45f, 0.52f), 0.55f);
  }

  const engine::FogSettings& fog = app.fog();
  if (fog.enabled && fog.density > 0.0f) {
    out.fog = true;
    out.fogColor = rgb(fog.color);
    out.fogDensity = fog.density;
    out.skyFog = fog.density * kFogDepth;
  }

  // A shadow takes the light's share of flat ground, and a little of the sky's beside it.
  const float direct = luma(out.sunColor) * std::max(out.sunDirection.y, 0.0f);
  const float share = direct / std::max(direct + brightness, 1e-3f);
  out.shadowDarkness = glm::clamp(0.3f + 0.7f * share, 0.0f, 0.8f);

  const float blueness = out.ambient.b - out.ambient.r;
  out.snow = glm::smoothstep(0.6f, 0.7f, brightness) * glm::smoothstep(0.03f, 0.08f, blueness);
  return out;
}

}  // namespace render
