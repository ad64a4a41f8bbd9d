#include "platform/render/effect_geometry.h"

#include "platform/engine/game_object.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

// Below this, two points are one and a direction has none.
constexpr float kTiny = 1e-5f;

glm::vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// The ribbon's sideways half-vector at point i: across its line and across the line of sight.
glm::vec3 ribbonSide(const std::vector<RibbonPoint>& points, size_t i, glm::vec3 eye,
                     glm::vec3 previous) {
  const glm::vec3 ahead = points[i > 0 ? i - 1 : i].position;
  const glm::vec3 behind = points[i + 1 < points.size() ? i + 1 : i].position;
  const glm::vec3 side = glm::cross(ahead - behind, eye - points[i].position);
  const float length = glm::length(side);
  // Seen straight along its line the ribbon has no side of its own: keep the last one.
  if (length < kTiny) return previous;
  return side / length * points[i].halfWidth;
}

}  // namespace

void appendRibbon(std::vector<EffectVertex>& out, const std::vector<RibbonPoint>& points,
                  glm::vec3 eye) {
  if (points.size() < 2) return;
  glm::vec3 side{0.0f};
  std::vector<glm::vec3> sides(points.size());
  for (size_t i = 0; i < points.size(); ++i) sides[i] = side = ribbonSide(points, i, eye, side);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const RibbonPoint& a = points[i];
    const RibbonPoint& b = points[i + 1];
    const EffectVertex a0{a.position + sides[i], {0.0f, 0.5f}, a.color};
    const EffectVertex a1{a.position - sides[i], {1.0f, 0.5f}, a.color};
    const EffectVertex b0{b.position + sides[i + 1], {0.0f, 0.5f}, b.color};
    const EffectVertex b1{b.position - sides[i + 1], {1.0f, 0.5f}, b.color};
    for (const EffectVertex& v : {a0, a1, b0, b0, a1, b1}) out.push_back(v);
  }
}

void appendSprite(std::vector<EffectVertex>& out, glm::vec3 centre, float size, float degrees,
                  glm::vec3 right, glm::vec3 up, glm::vec3 color) {
  const float a = glm::radians(degrees);
  const glm::vec3 u = (std::cos(a) * right + std::sin(a) * up) * (0.5f * size);
  const glm::vec3 v = (-std::sin(a) * right + std::cos(a) * up) * (0.5f * size);
  const EffectVertex p00{centre - u - v, {0.0f, 1.0f}, color};
  const EffectVertex p10{centre + u - v, {1.0f, 1.0f}, color};
  const EffectVertex p01{centre - u + v, {0.0f, 0.0f}, color};
  const EffectVertex p11{centre + u + v, {1.0f, 0.0f}, color};
  for (const EffectVertex& p : {p00, p10, p01, p01, p10, p11}) out.push_back(p);
}

std::vector<RibbonPoint> tracerRibbon(const Tracer& tracer, glm::vec3 head, double now) {
  std::vector<RibbonPoint> out;
  const glm::vec3 color = rgb(tracer.color);
  const float halfWidth = 0.5f * tracer.width;
  out.push_back({tracer.drawnAt(head), halfWidth, color});
  const auto& trail = tracer.trail();
  for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
    const float fade = tracer.fade(now - it->time);
    if (fade <= 0.0f) break;
    const glm::vec3 at = tracer.drawnAt(it->position);
    if (glm::distance(at, out.back().position) < kTiny) continue;
    out.push_back({at, halfWidth * (0.35f + 0.65f * fade), color * fade});
  }
  if (out.size() < 2) out.clear();
  return out;
}

void keepVisible(std::vector<RibbonPoint>& ribbon, glm::vec3 eye, float halfAngle) {
  for (RibbonPoint& p : ribbon) {
    p.halfWidth = std::max(p.halfWidth, glm::distance(p.position, eye) * halfAngle);
  }
}

void appendFlash(std::vector<EffectVertex>& stars, std::vector<EffectVertex>& glows,
                 const MuzzleFlash& flash, float strength, glm::vec3 eye, glm::vec3 right,
                 glm::vec3 up) {
  if (strength <= 0.0f) return;
  const engine::Transform& t = flash.transform();
  const glm::vec3 at = t.position();
  const glm::vec3 color = rgb(flash.color) * strength;
  // The golden angle between shots: no two flashes in a row show the same star.
  const float turn = 137.5f * static_cast<float>(flash.shots());
  // Brighter than the colour at its core, so the middle burns white.
  appendSprite(stars, at, flash.size * (0.7f + 0.3f * strength), turn, right, up, color * 1.6f);
  const float cone = flash.size * (0.8f + 0.8f * strength);
  const std::vector<RibbonPoint> flame{{at, 0.3f * flash.size, color},
                                       {at + t.forward() * cone, 0.04f * flash.size, color * 0.3f}};
  appendRibbon(glows, flame, eye);
}

void appendPuff(std::vector<EffectVertex>& puffs, std::vector<EffectVertex>& glows,
                const ImpactPuff& puff, double now, glm::vec3 eye, glm::vec3 right, glm::vec3 up,
                const SceneLighting& lighting) {
  const glm::vec3 at = puff.transform().position();
  float clear = 1.0f;
  if (lighting.fog) {
    const float thickness = glm::distance(at, eye) * lighting.fogDensity;
    clear = std::exp(-thickness * thickness);
  }
  // Dust is lit like the ground it rose from: the ambient light and some of the sun.
  const float sunUp = std::max(lighting.sunDirection.y, 0.0f);
  const glm::vec3 light =
      glm::min(lighting.ambient + lighting.sunColor * (0.6f * sunUp), glm::vec3(1.0f));
  const glm::vec3 color = rgb(puff.color) * light;
  for (const ImpactPuff::Grain& g : puff.grains(now)) {
    const float opacity = g.opacity * clear;
    if (opacity <= 0.0f) continue;
    const size_t first = puffs.size();
    // Each grain turned its own way, so the blobs' lumps do not line up.
    appendSprite(puffs, g.centre, g.size, 71.0f * static_cast<float>(first / 6), right, up,
                 color * opacity);
    for (size_t i = first; i < puffs.size(); ++i) puffs[i].opacity = opacity;
  }
  const float flash = puff.flashStrength(now) * clear;
  if (flash > 0.0f) {
    appendSprite(glows, at, puff.flashSize * (0.6f + 0.4f * flash), 0.0f, right, up,
                 rgb(puff.flashColor) * flash);
  }
}

void appendBulletBody(std::vector<ShapeInstance>& out, const Tracer& tracer,
                      const glm::mat4& objectToWorld) {
  // Cylinders and cones stand along Y: a quarter turn about X lays them along +Z.
  const glm::mat4 alongFlight =
      glm::rotate(objectToWorld, glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  const float d = tracer.bodyDiameter;
  const float body = 0.7f * tracer.bodyLength;
  const float tip = tracer.bodyLength - body;
  // Y of the laid-down shapes is the flight direction: the body ends where the tip starts.
  const glm::mat4 bodyModel =
      glm::scale(glm::translate(alongFlight, {0.0f, -0.5f * body, 0.0f}), {d, body, d});
  const glm::mat4 tipModel =
      glm::scale(glm::translate(alongFlight, {0.0f, 0.5f * tip, 0.0f}), {d, tip, d});
  const auto color = [](const engine::Color& c) { return glm::vec4(c.r, c.g, c.b, 1.0f); };
  ShapeInstance shape{anim::ShapeKind::Cylinder, {}};
  if (shapeInstance(bodyModel, color(tracer.bodyColor), shape.instance)) out.push_back(shape);
  shape.kind = anim::ShapeKind::Cone;
  if (shapeInstance(tipModel, color(tracer.tipColor), shape.instance)) out.push_back(shape);
}

}  // namespace render
