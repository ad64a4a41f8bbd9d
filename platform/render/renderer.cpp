#include "platform/render/renderer.h"

#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/render/model_pass.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/scope_overlay.h"
#include "platform/render/sky_pass.h"
#include "platform/render/terrain_pass.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_pass.h"

namespace render {

struct Renderer::Passes {
  explicit Passes(const engine::Assets& assets)
      : textures(assets),
        sky(assets),
        terrain(assets),
        models(assets),
        batch(assets),
        ui(assets, textures, batch) {}

  TextureCache textures;
  SkyPass sky;
  TerrainPass terrain;
  ModelPass models;
  UiBatch batch;
  UiPass ui;
  SceneSnapshot snapshot;
};

Renderer::Renderer(const engine::Assets& assets) : m_passes(std::make_unique<Passes>(assets)) {}

Renderer::~Renderer() = default;

FrameStats Renderer::drawFrame(engine::World& world, int width, int height) {
  FrameStats stats;
  Passes& p = *m_passes;
  p.snapshot.gather(world);
  const Camera* camera = p.snapshot.camera();

  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera && width > 0 && height > 0) {
    const SceneLighting lighting = sceneLighting(world.app(), camera->clearColor);
    const WorldView view =
        makeWorldView(*camera, static_cast<float>(width) / static_cast<float>(height), lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    p.terrain.draw(world, view, stats.triangles, stats.drawCalls);
    p.models.draw(p.snapshot.parts(), view, stats.triangles, stats.drawCalls);
    glDisable(GL_CULL_FACE);
    p.sky.draw(view, stats.triangles, stats.drawCalls);
    glDisable(GL_DEPTH_TEST);
  }

  p.ui.begin(world.app().screenSize(), width, height);
  if (camera && camera->fieldOfView < kScopeFieldOfView) p.ui.drawScope();
  p.ui.drawRetained(p.snapshot.ui());
  p.ui.drawGui(world.gui().lastPass());
  p.batch.flush(stats.triangles, stats.drawCalls);

  for (std::string& problem : p.textures.takeProblems()) world.log().write(std::move(problem));
  for (std::string& problem : p.ui.takeProblems()) world.log().write(std::move(problem));
  return stats;
}

}  // namespace render
