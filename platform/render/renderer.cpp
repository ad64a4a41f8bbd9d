/*
 * Runs a frame from one snapshot of the world: drawFrame gathers it, clears the framebuffer, has
 * drawWorld run the 3D passes, then queues the 2D layers and flushes them in one go. The passes
 * live in one struct and share the GL's state, so the order of calls and the switching of depth
 * test, culling and scissor matter as much as the calls themselves. The one thing the 3D half
 * hands to the 2D half is the flash strength that lights the scope's glass.
 */
#include "platform/render/renderer.h"

#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/physics/components/physics_system.h"
#include "platform/render/activity_spinner.h"
#include "platform/render/effects_pass.h"
#include "platform/render/grass_pass.h"
#include "platform/render/model_pass.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/scope_overlay.h"
#include "platform/render/shadow_pass.h"
#include "platform/render/sky_bound.h"
#include "platform/render/sky_pass.h"
#include "platform/render/sun_shadow_map.h"
#include "platform/render/terrain_pass.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_pass.h"
#include "platform/render/water_pass.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <optional>

namespace render {

namespace {

// Walks up the parents starting with the object itself, so an object counts as under itself.
bool isUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

}  // namespace

// Members are built in the order they are declared. `ui` is handed `textures` and `batch`, so both
// must stay above it; they are then also destroyed after it.
struct Renderer::Passes {
  explicit Passes(const engine::Assets& assets)
      : textures(assets),
        sky(assets),
        terrain(assets),
        grass(assets),
        water(assets),
        models(assets),
        shadows(assets),
        sun(assets),
        effects(assets),
        batch(assets),
        ui(assets, textures, batch) {}

  TextureCache textures;
  SkyPass sky;
  TerrainPass terrain;
  GrassPass grass;
  WaterPass water;
  ModelPass models;
  ShadowPass shadows;
  SunShadowMap sun;
  EffectsPass effects;
  UiBatch batch;
  UiPass ui;
  SceneSnapshot snapshot;
  SkyBound skyBound;
  std::vector<ShapeInstance> bullets;
};

Renderer::Renderer(const engine::Assets& assets) : m_passes(std::make_unique<Passes>(assets)) {}

// Defined here, where Passes is a complete type, because the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

// Expects a freshly gathered snapshot and a height above zero, which the aspect ratio divides by.
// Leaves the depth test off for the 2D batch.
float Renderer::drawWorld(engine::World& world, const Camera& camera, int width, int height,
                          FrameStats& stats) {
  Passes& p = *m_passes;
  const double now = world.time();
  const SceneLighting lighting = sceneLighting(world.app(), camera.clearColor);
  const WorldView view =
      makeWorldView(camera, static_cast<float>(width) / static_cast<float>(height), lighting);
  const bool scoped = camera.fieldOfView < kScopeFieldOfView;

  p.bullets.clear();
  if (camera.drawsTracers) {
    for (const Tracer* tracer : p.snapshot.tracers()) {
      if (tracer->drawsBody)
        appendBulletBody(p.bullets, *tracer, tracer->transform().localToWorld());
    }
  }
  // Gives the reference below something lasting to bind to when the world has no physics system.
  static const std::vector<physics::Terrain*> kNoTerrains;
  const auto* system = world.system<physics::PhysicsSystem>();
  const std::vector<physics::Terrain*>& terrains = system ? system->terrains() : kNoTerrains;
  // Has to come before the terrain pass, which is handed this map.
  p.sun.update(p.snapshot.stillParts(), terrains, lighting.sunDirection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The GL's default is counter-clockwise, so meshes drawn while culling is on need clockwise
  // front faces.
  glFrontFace(GL_CW);
  // The grass first: the depth test then spares the ground's costlier shading under its blades.
  p.grass.draw(p.snapshot.groundCovers(), view, now, stats.triangles, stats.drawCalls);
  p.terrain.draw(world, view, p.sun, stats.triangles, stats.drawCalls);
  p.models.draw(p.snapshot.parts(), p.bullets, view, stats.triangles, stats.drawCalls);
  p.water.draw(p.snapshot.waters(), view, now, p.terrain.detail(), stats.triangles,
               stats.drawCalls);
  glDisable(GL_CULL_FACE);
  // What stands still already shades the ground through the sun's map.
  p.shadows.draw(p.snapshot.patchParts(), terrains, view, stats.triangles, stats.drawCalls);
  // The sky only in the rows above the lowest it can reach past the ground.
  const int skyRow = p.skyBound.lowestRow(terrains, camera, view, height);
  // GL rows count from the bottom, so the scissor box runs from skyRow to the top edge. With a
  // height of 1080 and skyRow 270, 810 rows are drawn and the pass is told 0.75.
  if (skyRow < height) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, skyRow, width, height - skyRow);
    p.sky.draw(view, now, static_cast<float>(height - skyRow) / static_cast<float>(height),
               stats.triangles, stats.drawCalls);
    // Left on, the scissor would also clip the effects, the 2D batch and the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
  }

  // Through the scope, the shooter's own flash lights the glass instead of showing as a star.
  float scopeFlash = 0.0f;
  p.effects.begin();
  for (const MuzzleFlash* flash : p.snapshot.flashes()) {
    const float strength = flash->strength(now);
    if (strength <= 0.0f) continue;
    if (scoped && isUnder(flash->gameObject(), camera.gameObject())) {
      // With several flashes under the camera the strongest one counts; they don't add up.
      scopeFlash = std::max(scopeFlash, strength);
    } else {
      p.effects.addFlash(*flash, strength, view);
    }
  }
  for (const Tracer* tracer : p.snapshot.tracers()) p.effects.addTracer(*tracer, now, view);
  for (const ImpactPuff* puff : p.snapshot.puffs()) p.effects.addPuff(*puff, now, view);
  p.effects.draw(view, stats.triangles, stats.drawCalls);
  glDisable(GL_DEPTH_TEST);
  return scopeFlash;
}

FrameStats Renderer::drawFrame(engine::World& world, int width, int height,
                               const FrameOverlay& overlay) {
  FrameStats stats;
  Passes& p = *m_passes;
  // Comes first, since the camera, the 3D passes and the retained UI below all read from this
  // snapshot.
  p.snapshot.gather(world);
  const Camera* camera = p.snapshot.camera();
  const bool drawsWorld = camera && width > 0 && height > 0;

  glViewport(0, 0, width, height);
  // glClear leaves the depth buffer alone while depth writes are masked, so the mask is opened
  // first.
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // The colour too, though the sky fills what the world leaves: tiled phone GPUs then need not
  // read the last frame back in, and it costs the software rasteriser next to nothing.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  float scopeFlash = 0.0f;
  if (drawsWorld) scopeFlash = drawWorld(world, *camera, width, height, stats);

  p.ui.begin(world.app().screenSize(), width, height);
  if (drawsWorld && camera->fieldOfView < kScopeFieldOfView) {
    // Stays empty when the scene has no ring, and drawScope is then called without a rectangle.
    std::optional<gui::Rect> glass;
    if (const auto* ring = world.findObjectOfType<ui::ScopeRing>()) glass = ring->screenRect();
    p.ui.drawScope(scopeFlash, glass);
  }
  // Later layers cover earlier ones, so this order keeps the GUI above the retained UI and the
  // spinner above both.
  p.ui.drawRetained(p.snapshot.ui());
  p.ui.drawGui(world.gui().lastPass());
  if (overlay.spinner) {
    for (const SpinnerQuad& q :
         spinnerQuads(*overlay.spinner, overlay.spinnerSeconds, width, height)) {
      p.batch.fill(q.rect, q.color);
    }
  }
  p.batch.flush(stats.triangles, stats.drawCalls);

  // Collected after all drawing, so problems met during this frame reach the log in the same
  // frame.
  for (std::string& problem : p.textures.takeProblems()) world.log().write(std::move(problem));
  for (std::string& problem : p.ui.takeProblems()) world.log().write(std::move(problem));
  return stats;
}

}  // namespace render
