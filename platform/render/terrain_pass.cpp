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
  const std::string path = kGroundDetailTexture;
  int width = 1, height = 1, channels = 0;
  stbi_uc* pixels = nullptr;
  problem = assets.problem(path);
  if (problem.empty()) {
    const std::string file = assets.resolve(path)->string();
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
  if (pixels) stbi_image_free(pixels);
  if (!problem.empty()) problem = "texture " + path + ": " + problem;
  return texture;
}

void bindGroundDetail(const ShaderProgram& program, const GlTexture& detail) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, detail.id());
  glUniform1i(program.uniform("uDetail"), 0);
}

void uploadTerrainVertices(const std::vector<TerrainVertex>& vertices) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TerrainVertex)),
               vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(TerrainVertex));
  floatAttribute(0, 3, stride, offsetof(TerrainVertex, position));
  floatAttribute(1, 3, stride, offsetof(TerrainVertex, normal));
  floatAttribute(2, 3, stride, offsetof(TerrainVertex, color));
  floatAttribute(3, 1, stride, offsetof(TerrainVertex, heightFraction));
}

TerrainPass::TerrainPass(const engine::Assets& assets)
    : m_program(assets, "shaders/terrain.vert", "shaders/terrain.frag", {"shaders/lighting.glsl"}),
      m_nearProgram(assets, "shaders/terrain.vert", "shaders/terrain.frag",
                    {"shaders/lighting.glsl", "shaders/terrain_grain.glsl"}),
      m_detail(groundDetailTexture(assets, m_detailProblem)) {}

TerrainPass::Mesh& TerrainPass::meshFor(const physics::Terrain& terrain,
                                        std::shared_ptr<const physics::Heightmap> map) {
  const glm::vec3 corner = terrain.transform().position();
  Mesh& mesh = m_meshes[&terrain];
  if (mesh.map == map && mesh.corner == corner && mesh.vao) return mesh;

  TerrainMesh built = buildTerrainMesh(*map, corner);
  const std::vector<TerrainVertex>& vertices = built.vertices;
  mesh.map = std::move(map);
  mesh.corner = corner;
  mesh.vao = makeVertexArray();
  mesh.vbo = makeBuffer();
  mesh.chunks = std::move(built.chunks);
  glBindVertexArray(mesh.vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo.id());
  uploadTerrainVertices(vertices);
  glBindVertexArray(0);
  return mesh;
}

void TerrainPass::use(const ShaderProgram& program, const WorldView& view) const {
  program.use();
  setLightingUniforms(program, view);
  glUniform1f(program.uniform("uSnow"), view.lighting.snow);
  bindGroundDetail(program, m_detail);
}

void TerrainPass::draw(engine::World& world, const WorldView& view, int& triangles,
                       int& drawCalls) {
  for (auto& [terrain, mesh] : m_meshes) mesh.seen = false;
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
      m_visible.clear();
      for (const TerrainChunk& chunk : mesh.chunks) {
        if (!view.frustum.seesBox(chunk.low, chunk.high)) continue;
        const glm::vec3 nearest = glm::clamp(view.eye, chunk.low, chunk.high);
        m_visible.emplace_back(glm::distance(nearest, view.eye), &chunk);
      }
      std::sort(m_visible.begin(), m_visible.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      glBindVertexArray(mesh.vao.id());
      const ShaderProgram* inUse = nullptr;
      for (const auto& [distance, chunk] : m_visible) {
        const ShaderProgram& program = distance < kGrainReach ? m_nearProgram : m_program;
        if (inUse != &program) {
          use(program, view);
          inUse = &program;
        }
        glDrawArrays(GL_TRIANGLES, chunk->first, chunk->count);
        triangles += chunk->count / 3;
        ++drawCalls;
      }
    }
    glBindVertexArray(0);
  }
  std::erase_if(m_meshes, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace render
