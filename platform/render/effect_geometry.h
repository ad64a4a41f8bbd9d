// The effects' shapes, built on the CPU each frame: camera-facing ribbons (a tracer's streak, a
// muzzle flash's flame cone), camera-facing stars (the flash itself), camera-facing blobs (an
// impact's puff) and a bullet's body as two model shapes. Effect vertices carry a colour already
// scaled by the effect's strength and by their opacity (premultiplied): a glow has opacity 0 and
// is added to what lies behind it, a puff of opacity a covers that much of it.
#pragma once

#include "platform/render/impact_puff.h"
#include "platform/render/model_pass.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/tracer.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace render {

struct EffectVertex {
  glm::vec3 position;  // world
  glm::vec2 uv;
  glm::vec3 color;       // added, linear, premultiplied by the opacity
  float opacity = 0.0f;  // of what lies behind, covered
};

struct RibbonPoint {
  glm::vec3 position;
  float halfWidth;  // metres
  glm::vec3 color;
};

// Triangles of a ribbon through `points` (in order), turned about its own line to face `eye`.
// Across the ribbon u runs from 0 to 1; v stays 0.5, the middle row of a round glow texture.
void appendRibbon(std::vector<EffectVertex>& out, const std::vector<RibbonPoint>& points,
                  glm::vec3 eye);

// A square of side `size` centred on `centre` in the plane of `right` and `up` (unit, the
// camera's), turned by `degrees`, with the whole texture on it.
void appendSprite(std::vector<EffectVertex>& out, glm::vec3 centre, float size, float degrees,
                  glm::vec3 right, glm::vec3 up, glm::vec3 color);

// A tracer's streak: its object's position now (`head`, new), then the kept positions from the
// newest back, each as bright as its age allows and a little narrower with it, all where the
// tracer draws them (Tracer::drawnAt). Positions past the fade, or on top of the one before, are
// left out; fewer than two points draw nothing.
std::vector<RibbonPoint> tracerRibbon(const Tracer& tracer, glm::vec3 head, double now);

// Widens a ribbon seen from `eye` so no point of it is narrower than `halfAngle` radians either
// side: a streak far off stays a visible line instead of vanishing between pixels.
void keepVisible(std::vector<RibbonPoint>& ribbon, glm::vec3 eye, float halfAngle);

// A flash at strength `strength` (0..1): its star, seen from the camera at `eye` with `right`
// and `up`, and its flame cone along `forward`.
void appendFlash(std::vector<EffectVertex>& stars, std::vector<EffectVertex>& glows,
                 const MuzzleFlash& flash, float strength, glm::vec3 eye, glm::vec3 right,
                 glm::vec3 up);

// An impact's puff at game time `now`, lit by the scene and thinned by its fog as seen from
// `eye`: one blob per grain (into `puffs`) and, while it lasts, its flash (into `glows`).
void appendPuff(std::vector<EffectVertex>& puffs, std::vector<EffectVertex>& glows,
                const ImpactPuff& puff, double now, glm::vec3 eye, glm::vec3 right, glm::vec3 up,
                const SceneLighting& lighting);

// The drawn bullet under `objectToWorld` (its +Z the flight): a brass cylinder behind the
// object's position and a copper cone in front of it.
void appendBulletBody(std::vector<ShapeInstance>& out, const Tracer& tracer,
                      const glm::mat4& objectToWorld);

}  // namespace render
