// The renderer's speed on this machine's OpenGL (Mesa llvmpipe without a GPU), offscreen at
// 1280 x 720:
//   1. the time from loading the busiest level (Level4 with no level flag: every animal of it
//      active) to its first rendered frame;
//   2. frames per second of Renderer::drawFrame on that level while the hunt runs;
//   3. the raw limit: the same terrain and model triangles in one static vertex buffer, drawn
//      with one shader and one draw call per frame, no game.
// Usage: render_bench [frames]   (default 200)
#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/model_pass.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/shape_mesh.h"
#include "platform/render/terrain_mesh.h"
#include "platform/render/world_view.h"
#include "platform/store/memory_store.h"
#include "platform/ui/ui_button.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The frame's terrain and parts as world-space triangles in the terrain's vertex format.
std::vector<render::TerrainVertex> staticGeometry(engine::World& world) {
  std::vector<render::TerrainVertex> out;
  for (const physics::Terrain* terrain : physics::systemOf(world).terrains()) {
    const auto shape = terrain->colliderShape();
    const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
    if (!field) continue;
    const auto mesh = render::buildTerrainMesh(*field->heightmap, terrain->transform().position());
    out.insert(out.end(), mesh.begin(), mesh.end());
  }
  render::SceneSnapshot snapshot;
  snapshot.gather(world);
  for (const anim::ModelPart* part : snapshot.parts()) {
    render::PartInstance instance;
    if (!render::partInstance(*part, instance)) continue;
    for (const render::MeshVertex& v : render::unitShapeMesh(part->shape)) {
      const glm::vec3 p(instance.model * glm::vec4(v.position, 1.0f));
      const glm::vec3 n = glm::normalize(instance.normalMatrix * v.normal);
      out.push_back({p, n, glm::vec3(instance.color), 0.0f});
    }
  }
  return out;
}

double rawFramesPerSecond(engine::World& world, int frames) {
  const std::vector<render::TerrainVertex> vertices = staticGeometry(world);
  const render::ShaderProgram program(world.assets(), "shaders/terrain.vert",
                                      "shaders/terrain.frag", {"shaders/lighting.glsl"});
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
               vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(render::TerrainVertex));
  const auto attribute = [&](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(render::TerrainVertex, position));
  attribute(1, 3, offsetof(render::TerrainVertex, normal));
  attribute(2, 3, offsetof(render::TerrainVertex, color));
  attribute(3, 1, offsetof(render::TerrainVertex, heightFraction));

  const render::Camera& camera = *render::Camera::main(world);
  const render::WorldView view =
      render::makeWorldView(camera, static_cast<float>(kWidth) / kHeight,
                            render::sceneLighting(world.app(), camera.clearColor));
  program.use();
  render::setLightingUniforms(program, view);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
  }
  const double seconds = secondsSince(start);
  std::printf("raw limit:   %d triangles, 1 draw call: %.1f frames per second\n",
              static_cast<int>(vertices.size() / 3), frames / seconds);
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  return frames / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  render::OffscreenContext context(kWidth, kHeight);
  if (!context.ok()) {
    std::fprintf(stderr, "render_bench: %s\n", context.error().c_str());
    return 1;
  }
  app::registerGameComponents();
  store::MemoryStore store;
  engine::WorldSettings settings;
  settings.screenSize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
  engine::World world(settings, store);
  world.loadBuildList();

  Clock::time_point start = Clock::now();
  render::Renderer renderer(world.assets());
  glFinish();
  std::printf("renderer start (shaders): %.1f ms\n", secondsSince(start) * 1e3);

  level::GUI_Controller::time_Limit = 600;
  level::DragonCounter::totalanimals = 2;
  start = Clock::now();
  world.loadNow("Level4");
  world.step();
  render::FrameStats stats = renderer.drawFrame(world, kWidth, kHeight);
  glFinish();
  std::printf("Level4 load to first frame: %.1f ms\n", secondsSince(start) * 1e3);

  std::string error;
  if (auto* button = world.find("/Canvas/Intro/Start")->getComponent<ui::Button>()) {
    button->press(error);
  }
  for (int i = 0; i < 60; ++i) world.step();

  double renderSeconds = 0.0;
  start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    world.step();
    const Clock::time_point frameStart = Clock::now();
    stats = renderer.drawFrame(world, kWidth, kHeight);
    glFinish();
    renderSeconds += secondsSince(frameStart);
  }
  const double totalSeconds = secondsSince(start);
  std::printf(
      "Level4 game: %d triangles, %d draw calls: %.1f frames per second rendering, "
      "%.1f with the game's step\n",
      stats.triangles, stats.drawCalls, frames / renderSeconds, frames / totalSeconds);
  rawFramesPerSecond(world, frames);
  return 0;
}
