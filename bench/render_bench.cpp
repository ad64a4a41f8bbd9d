// The renderer's speed on this machine's OpenGL (Mesa llvmpipe without a GPU), offscreen at
// 1280 x 720:
//   1. the time from loading the busiest level (Level4 with no level flag: every animal of it
//      active) to its first rendered frame;
//   2. frames per second of Renderer::drawFrame on that level while the hunt runs;
//   3. the raw limit: every terrain, model, grass and water triangle of the level, and the parts'
//      shadow patches on the ground, in one static vertex buffer, drawn with the game's own world
//      shader (terrain.vert/frag as the ground beyond the grain's reach uses them: the same light,
//      fog and detail texture) and one draw call per frame into the same framebuffer (RGBA8,
//      24-bit depth, depth test and back-face culling on), no game: no sky, no effects, no HUD;
//   4. the raw floor: the same buffer and draw with a shader nothing can undercut, the
//      view-projection and each triangle's own colour, unlit.
// The game and the raw draws take turns in many short rounds, so that other work on the machine
// weighs on them alike; besides the totals, the game's share of the raw limit is given as the
// median of the rounds' own shares (with the middle half of them), which a burst of other work
// during a few rounds does not move. Usage: render_bench [frames]   (default 200)
#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/contact_shadows.h"
#include "platform/render/grass_mesh.h"
#include "platform/render/model_pass.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/shader_program.h"
#include "platform/render/shape_mesh.h"
#include "platform/render/terrain_mesh.h"
#include "platform/render/terrain_pass.h"
#include "platform/render/water_pass.h"
#include "platform/render/world_view.h"
#include "platform/store/memory_store.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRounds = 10;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The frame's terrain, grass, water and parts as world-space triangles in the terrain's vertex
// format.
std::vector<render::TerrainVertex> staticGeometry(engine::World& world) {
  std::vector<render::TerrainVertex> out;
  const auto append = [&out](const std::vector<render::TerrainVertex>& more) {
    out.insert(out.end(), more.begin(), more.end());
  };
  render::SceneSnapshot snapshot;
  snapshot.gather(world);
  const glm::vec3 eye = snapshot.camera()->transform().position();
  for (const physics::Terrain* terrain : physics::systemOf(world).terrains()) {
    const auto shape = terrain->colliderShape();
    const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
    if (!field) continue;
    const glm::vec3 corner = terrain->transform().position();
    append(render::buildTerrainMesh(*field->heightmap, corner).vertices);
    if (const auto* cover = terrain->gameObject().getComponent<render::GroundCover>()) {
      append(render::buildGrass(*field->heightmap, corner, *cover, eye));
    }
  }
  for (const render::WaterSurface* water : snapshot.waters()) {
    append(render::waterMesh(*water, water->transform().localToWorld()));
  }
  for (const anim::ModelPart* part : snapshot.parts()) {
    render::PartInstance instance;
    if (!render::partInstance(*part, instance)) continue;
    for (const render::MeshVertex& v : render::unitShapeMesh(part->shape)) {
      const glm::vec3 p(instance.model * glm::vec4(v.position, 1.0f));
      const glm::vec3 n = glm::normalize(instance.normalMatrix * v.normal);
      out.push_back({p, n, glm::vec3(instance.color), 0.0f});
    }
  }
  // The parts' soft shadows, as the game lays them over the ground.
  const auto& terrains = physics::systemOf(world).terrains();
  const render::Camera* camera = render::Camera::main(world);
  if (terrains.empty() || !camera) return out;
  const render::SceneLighting light = render::sceneLighting(world.app(), camera->clearColor);
  const auto groundAt = [&](float x, float z) { return terrains.front()->heightAt(x, z); };
  std::vector<render::ShadowVertex> vertices;
  std::vector<unsigned> indices;
  for (const anim::ModelPart* part : snapshot.parts()) {
    render::PartInstance instance;
    render::ShadowPatch patch;
    if (!render::partInstance(*part, instance)) continue;
    const glm::vec3 centre(instance.model[3]);
    if (render::shadowPatch(instance.model, groundAt(centre.x, centre.z), light.sunDirection,
                            light.shadowDarkness, patch)) {
      render::appendShadowMesh(patch, groundAt, vertices, indices);
    }
  }
  for (const unsigned i : indices) {
    out.push_back({vertices[i].position, {0.0f, 1.0f, 0.0f}, glm::vec3(0.5f), 0.0f});
  }
  return out;
}

// The floor's shader files, written where an asset folder of their own can hold them.
constexpr const char* kFloorVertexShader = R"(uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aColor;
flat out vec3 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
constexpr const char* kFloorFragmentShader = R"(flat in vec3 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

std::unique_ptr<render::ShaderProgram> floorProgram() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "shaders");
  std::ofstream(dir / "shaders/floor.vert") << kFloorVertexShader;
  std::ofstream(dir / "shaders/floor.frag") << kFloorFragmentShader;
  const engine::Assets assets(dir);
  auto program =
      std::make_unique<render::ShaderProgram>(assets, "shaders/floor.vert", "shaders/floor.frag");
  std::filesystem::remove_all(dir);
  return program;
}

// One static buffer of the level's triangles, drawn in one call per frame with `program`.
class RawDraw {
 public:
  RawDraw(engine::World& world, std::unique_ptr<render::ShaderProgram> program)
      : m_program(std::move(program)),
        m_detail(render::groundDetailTexture(world.assets(), m_detailProblem)),
        m_vao(render::makeVertexArray()),
        m_vbo(render::makeBuffer()) {
    const std::vector<render::TerrainVertex> vertices = staticGeometry(world);
    m_vertexCount = static_cast<GLsizei>(vertices.size());
    glBindVertexArray(m_vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(render::TerrainVertex));
    const auto attribute = [&](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(render::TerrainVertex, position));
    attribute(1, 3, offsetof(render::TerrainVertex, normal));
    attribute(2, 3, offsetof(render::TerrainVertex, color));
    attribute(3, 1, offsetof(render::TerrainVertex, heightFraction));
    glBindVertexArray(0);
    const render::Camera& camera = *render::Camera::main(world);
    m_view = render::makeWorldView(camera, static_cast<float>(kWidth) / kHeight,
                                   render::sceneLighting(world.app(), camera.clearColor));
  }

  int triangles() const { return m_vertexCount / 3; }

  void frame() const {
    glViewport(0, 0, kWidth, kHeight);
    m_program->use();
    render::setLightingUniforms(*m_program, m_view);
    glUniform1f(m_program->uniform("uSnow"), m_view.lighting.snow);
    render::bindGroundDetail(*m_program, m_detail);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindVertexArray(m_vao.id());
    glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
    glBindVertexArray(0);
  }

 private:
  std::unique_ptr<render::ShaderProgram> m_program;
  std::string m_detailProblem;
  render::GlTexture m_detail;
  render::GlVertexArray m_vao;
  render::GlBuffer m_vbo;
  GLsizei m_vertexCount = 0;
  render::WorldView m_view;
};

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

  level::playState(world).time_Limit = 600;
  level::playState(world).totalanimals = 2;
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

  const RawDraw raw(world, std::make_unique<render::ShaderProgram>(
                               world.assets(), "shaders/terrain.vert", "shaders/terrain.frag",
                               std::vector<std::string>{"shaders/lighting.glsl"}));
  const RawDraw bare(world, floorProgram());
  double renderSeconds = 0.0, stepSeconds = 0.0, rawSeconds = 0.0, floorSeconds = 0.0;
  std::vector<double> shares;  // of each round: the raw draw's time over the game's
  // Each side draws one untimed frame after the other's turn: what the switch costs is no part
  // of either's speed.
  const auto timed = [](const RawDraw& draw, int n) {
    draw.frame();
    glFinish();
    const Clock::time_point from = Clock::now();
    for (int i = 0; i < n; ++i) {
      draw.frame();
      glFinish();
    }
    return secondsSince(from);
  };
  for (int round = 0; round < kRounds; ++round) {
    const int share = frames * (round + 1) / kRounds - frames * round / kRounds;
    const double renderBefore = renderSeconds;
    renderer.drawFrame(world, kWidth, kHeight);
    glFinish();
    for (int i = 0; i < share; ++i) {
      const Clock::time_point stepStart = Clock::now();
      world.step();
      const Clock::time_point frameStart = Clock::now();
      stats = renderer.drawFrame(world, kWidth, kHeight);
      glFinish();
      renderSeconds += secondsSince(frameStart);
      stepSeconds += std::chrono::duration<double>(frameStart - stepStart).count();
    }
    const double rawRound = timed(raw, share);
    rawSeconds += rawRound;
    floorSeconds += timed(bare, share);
    if (share > 0) shares.push_back(rawRound / (renderSeconds - renderBefore));
  }
  std::sort(shares.begin(), shares.end());
  const auto quantile = [&](double q) {
    return shares[static_cast<size_t>(q * static_cast<double>(shares.size() - 1) + 0.5)];
  };
  const double game = frames / renderSeconds;
  std::printf(
      "Level4 game: %d triangles drawn, %d draw calls: %.1f frames per second rendering, "
      "%.1f with the game's step\n",
      stats.triangles, stats.drawCalls, game, frames / (renderSeconds + stepSeconds));
  std::printf("raw limit:   %d triangles, 1 draw call: %.1f frames per second (game %.2f of it)\n",
              raw.triangles(), frames / rawSeconds, game / (frames / rawSeconds));
  std::printf("raw floor:   unlit, %.1f frames per second (game %.2f of it)\n",
              frames / floorSeconds, game / (frames / floorSeconds));
  if (!shares.empty()) {
    std::printf("game / raw limit by round: median %.2f, middle half %.2f to %.2f, %zu rounds\n",
                quantile(0.5), quantile(0.25), quantile(0.75), shares.size());
  }
  return 0;
}
