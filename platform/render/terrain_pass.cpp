/*
 * Draws each enabled terrain from a GPU copy of its mesh, cached by the terrain's address and
 * rebuilt when its heightmap or position changes. When the sun's map has been redrawn, the
 * triangles are sorted into sunlit runs, one a chunk, and one shaded run at the end of the buffer.
 * The sunlit runs in view are drawn near to far with a cheaper program, and the shaded run goes
 * last with the one that reads the shadow map. Meshes not met during a draw are dropped at its
 * end.
 */
#include "platform/render/terrain_pass.h"

#include "platform/engine/world.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/terrain_mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stb_image.h>
#include <utility>
#include <variant>

namespace render {

// Repeating and mipmapped: the detail tiles over hundreds of metres and must not shimmer in the
// distance.
GlTexture groundDetailTexture(const engine::Assets& assets, std::string& problem) {
  // On failure the reason goes into `problem` and the terrain still gets a texture: when the asset
  // cannot be found, a single mid-grey texel. On success `problem` comes back empty.
  const std::string path = kGroundDetailTexture;
  int width = 1, height = 1, channels = 0;
  stbi_uc* pixels = nullptr;
  problem = assets.problem(path);
  if (problem.empty()) {
    const std::string file = assets.resolve(path)->string();
    // The 4 asks for RGBA whatever the file holds, to match the upload format; `channels` only
    // receives the file's own count.
    pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) problem = file + ": " + stbi_failure_reason();
  }
  static constexpr std::array<unsigned char, 4> kNeutral{128, 128, 128, 128};
  GlTexture texture = makeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels ? pixels : kNeutral.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  // glTexImage2D has copied the pixels by now, so they can be freed.
  if (pixels) stbi_image_free(pixels);
  if (!problem.empty()) problem = "texture " + path + ": " + problem;
  return texture;
}

// `program` must be in use already, as the uniform is set on the current program.
void bindGroundDetail(const ShaderProgram& program, const GlTexture& detail) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, detail.id());
  glUniform1i(program.uniform("uDetail"), 0);
}

// The vertex array and the buffer must both be bound: the data goes to the buffer, and the vertex
// array records the layout, so later draws need only bind the latter.
void uploadTerrainVertices(const std::vector<TerrainVertex>& vertices) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TerrainVertex)),
               vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(TerrainVertex));
  floatAttribute(0, 3, stride, offsetof(TerrainVertex, position));
  floatAttribute(1, 3, stride, offsetof(TerrainVertex, normal));
  floatAttribute(2, 3, stride, offsetof(TerrainVertex, color));
  floatAttribute(3, 1, stride, offsetof(TerrainVertex, heightFraction));
}

// The three programs share their two main shaders and differ in the extra sources. The last
// initialiser writes into m_detailProblem, which must therefore be declared before m_detail in the
// class.
TerrainPass::TerrainPass(const engine::Assets& assets)
    : m_program(assets, "shaders/terrain.vert", "shaders/terrain.frag", {"shaders/lighting.glsl"}),
      m_nearProgram(assets, "shaders/terrain.vert", "shaders/terrain.frag",
                    {"shaders/lighting.glsl", "shaders/terrain_grain.glsl"}),
      m_shadedProgram(
          assets, "shaders/terrain.vert", "shaders/terrain.frag",
          {"shaders/lighting.glsl", "shaders/sun_shadow.glsl", "shaders/terrain_grain.glsl"}),
      m_detail(groundDetailTexture(assets, m_detailProblem)) {}

TerrainPass::Mesh& TerrainPass::meshFor(const physics::Terrain& terrain,
                                        std::shared_ptr<const physics::Heightmap> map) {
  const glm::vec3 corner = terrain.transform().position();
  Mesh& mesh = m_meshes[&terrain];
  // The cached mesh shares ownership of its heightmap, so a new one cannot turn up at the same
  // address and pass for it. Samples are not compared.
  if (mesh.map == map && mesh.corner == corner && mesh.vao) return mesh;

  TerrainMesh built = buildTerrainMesh(*map, corner);
  mesh.map = std::move(map);
  mesh.corner = corner;
  mesh.vao = makeVertexArray();
  mesh.vbo = makeBuffer();
  mesh.chunks = std::move(built.chunks);
  mesh.vertices = std::move(built.vertices);
  mesh.sunlit.clear();
  // Entry i of `sunlit` belongs to chunk i, a pairing that sortForSun() and draw() rely on. Until
  // the first sort, each run is its whole chunk.
  for (const TerrainChunk& chunk : mesh.chunks) mesh.sunlit.push_back({chunk.first, chunk.count});
  mesh.shaded = {};
  // No count of drawings is negative, so the next draw is sure to sort this mesh.
  mesh.sunDrawing = -1;
  glBindVertexArray(mesh.vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo.id());
  uploadTerrainVertices(mesh.vertices);
  glBindVertexArray(0);
  return mesh;
}

// Reorders the GPU buffer only. mesh.vertices keeps its first order, so the chunks' ranges stay
// valid for the next sort. If 30 of chunk 0's 1536 vertices are shaded, its run is 0 .. 1505 and
// chunk 1's starts at 1506.
void TerrainPass::sortForSun(Mesh& mesh, const SunShadowMap& sun) {
  std::vector<TerrainVertex> sunlit, shaded;
  sunlit.reserve(mesh.vertices.size());
  for (size_t i = 0; i < mesh.chunks.size(); ++i) {
    const TerrainChunk& chunk = mesh.chunks[i];
    mesh.sunlit[i].first = static_cast<int>(sunlit.size());
    for (int v = chunk.first; v < chunk.first + chunk.count; v += 3) {
      const TerrainVertex* t = &mesh.vertices[static_cast<size_t>(v)];
      // Three vertices at a time, so a triangle goes whole to one list; its first normal stands
      // for the face, as the mesh is flat-shaded.
      std::vector<TerrainVertex>& into =
          sun.shades(t[0].position, t[1].position, t[2].position, t[0].normal) ? shaded : sunlit;
      into.insert(into.end(), t, t + 3);
    }
    mesh.sunlit[i].count = static_cast<int>(sunlit.size()) - mesh.sunlit[i].first;
  }
  mesh.shaded = {static_cast<int>(sunlit.size()), static_cast<int>(shaded.size())};
  sunlit.insert(sunlit.end(), shaded.begin(), shaded.end());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo.id());
  // Each triangle went to exactly one list, so the total is unchanged and fits the storage
  // allocated in meshFor().
  glBufferSubData(GL_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(sunlit.size() * sizeof(TerrainVertex)), sunlit.data());
  mesh.sunDrawing = sun.drawings();
}

void TerrainPass::use(const ShaderProgram& program, const WorldView& view,
                      const SunShadowMap& sun) const {
  program.use();
  setLightingUniforms(program, view);
  glUniform1f(program.uniform("uSnow"), view.lighting.snow);
  bindGroundDetail(program, m_detail);
  sun.bind(program);
}

void TerrainPass::draw(engine::World& world, const WorldView& view, const SunShadowMap& sun,
                       int& triangles, int& drawCalls) {
  // Marks every mesh unseen; the ones drawn below are marked again, and the rest are erased at the
  // end.
  for (auto& [terrain, mesh] : m_meshes) mesh.seen = false;
  // The exchange empties the message, so a texture problem is logged once and not every frame.
  if (!m_detailProblem.empty()) world.log().write(std::exchange(m_detailProblem, {}));
  const auto* system = world.system<physics::PhysicsSystem>();
  if (system && !system->terrains().empty()) {
    for (const physics::Terrain* terrain : system->terrains()) {
      if (!terrain->isActiveAndEnabled()) continue;
      const std::optional<physics::ColliderShape> shape = terrain->colliderShape();
      const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
      if (!field || !field->heightmap) continue;
      Mesh& mesh = meshFor(*terrain, field->heightmap);
      mesh.seen = true;
      if (mesh.sunDrawing != sun.drawings()) sortForSun(mesh, sun);
      m_visible.clear();
      for (size_t i = 0; i < mesh.chunks.size(); ++i) {
        const TerrainChunk& chunk = mesh.chunks[i];
        if (!view.frustum.seesBox(chunk.low, chunk.high)) continue;
        // The box's closest point to the eye: an eye at x = 10 before a box from 16 to 32 is 6 m
        // away, and an eye inside the box gets distance 0.
        const glm::vec3 nearest = glm::clamp(view.eye, chunk.low, chunk.high);
        m_visible.emplace_back(glm::distance(nearest, view.eye), i);
      }
      // Near chunks first, so the depth test can reject the hidden pixels of those behind before
      // they are shaded.
      std::sort(m_visible.begin(), m_visible.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      // Bound only now, because meshFor() leaves no vertex array bound after a rebuild.
      glBindVertexArray(mesh.vao.id());
      const ShaderProgram* inUse = nullptr;
      for (const auto& [distance, i] : m_visible) {
        const Mesh::Run& run = mesh.sunlit[i];
        if (run.count == 0) continue;
        // As the distances ascend, the program changes at most once here, from near to plain, and
        // the uniforms are seldom set again.
        const ShaderProgram& program = distance < kGrainReach ? m_nearProgram : m_program;
        if (inUse != &program) {
          use(program, view, sun);
          inUse = &program;
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        triangles += run.count / 3;
        ++drawCalls;
      }
      // The shaded triangles of all chunks form one run, drawn in a single call without the
      // frustum test.
      if (mesh.shaded.count > 0) {
        use(m_shadedProgram, view, sun);
        glDrawArrays(GL_TRIANGLES, mesh.shaded.first, mesh.shaded.count);
        triangles += mesh.shaded.count / 3;
        ++drawCalls;
      }
    }
    glBindVertexArray(0);
  }
  // Frees the GPU objects of terrains that are disabled or gone, and of all of them when there is
  // no physics system or it has no terrains.
  std::erase_if(m_meshes, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace render
