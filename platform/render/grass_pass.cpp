/*
 * Keeps one grass buffer for each cover and draws it, rebuilding only when the ground or the
 * camera's place calls for it. draw() marks the fields whose cover still has a usable terrain,
 * refreshes those out of date through rebuild(), and drops the unmarked ones at the end.
 */
#include "platform/render/grass_pass.h"

#include "platform/engine/game_object.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/grass_mesh.h"
#include "platform/render/terrain_pass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <variant>

namespace render {

namespace {

constexpr float kRebuildDistance = 1.0f;  // metres the camera moves before the tufts follow

}  // namespace

GrassPass::GrassPass(const engine::Assets& assets)
    : m_program(assets, "shaders/grass.vert", "shaders/grass.frag", {"shaders/lighting.glsl"}) {}

// Reads the field's map and corner, so draw() sets both first. The eye is stored as the place
// later movement is measured from.
void GrassPass::rebuild(Field& field, const GroundCover& cover, glm::vec3 eye) {
  const std::vector<TerrainVertex> vertices = buildGrass(*field.map, field.corner, cover, eye);
  field.eye = eye;
  field.vertexCount = static_cast<int>(vertices.size());
  if (!field.vao) {
    field.vao = makeVertexArray();
    field.vbo = makeBuffer();
  }
  glBindVertexArray(field.vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, field.vbo.id());
  uploadTerrainVertices(vertices);
  glBindVertexArray(0);
}

void GrassPass::draw(const std::vector<const GroundCover*>& covers, const WorldView& view,
                     double time, int& triangles, int& drawCalls) {
  for (auto& [cover, field] : m_fields) field.seen = false;
  bool programInUse = false;
  for (const GroundCover* cover : covers) {
    const auto* terrain = cover->gameObject().getComponent<physics::Terrain>();
    if (!terrain || !terrain->isActiveAndEnabled()) continue;
    const std::optional<physics::ColliderShape> shape = terrain->colliderShape();
    const auto* height = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
    if (!height || !height->heightmap) continue;
    Field& field = m_fields[cover];
    field.seen = true;
    const glm::vec3 corner = terrain->transform().position();
    // The field shares ownership of its map, so a new heightmap can't turn up at the old one's
    // address and pass for it. A new field has no vertex array and is always built.
    if (field.map != height->heightmap || field.corner != corner || !field.vao ||
        glm::distance(field.eye, view.eye) >= kRebuildDistance) {
      field.map = height->heightmap;
      field.corner = corner;
      rebuild(field, *cover, view.eye);
    }
    // An empty result still counts as built, so it isn't tried again each frame.
    if (field.vertexCount == 0) continue;
    // Shared state is set once, at the first field with something to draw.
    if (!programInUse) {
      m_program.use();
      setLightingUniforms(m_program, view);
      // Wrapped so the sway keeps its float precision however long the game runs.
      glUniform1f(m_program.uniform("uTime"), static_cast<float>(std::fmod(time, 3600.0)));
      glDisable(GL_CULL_FACE);
      programInUse = true;
    }
    glBindVertexArray(field.vao.id());
    glDrawArrays(GL_TRIANGLES, 0, field.vertexCount);
    triangles += field.vertexCount / 3;
    ++drawCalls;
  }
  if (programInUse) {
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
  }
  // Erasing a field deletes its OpenGL objects, so the context must be current. A cover whose
  // terrain is merely disabled loses its field too and is rebuilt when the terrain returns.
  std::erase_if(m_fields, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace render
