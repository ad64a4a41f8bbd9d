// Draws every enabled terrain of the world. Each terrain's mesh is built once, when it is first
// seen, and kept while that terrain keeps the same heightmap and corner; meshes of terrains that
// are gone are dropped at the end of the frame. Of each mesh only the chunks in the view are
// drawn, nearest first, so the depth test spares the hidden ground behind the hills its shading.
#pragma once

#include "platform/physics/heightmap.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/terrain_mesh.h"
#include "platform/render/world_view.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class World;
}
namespace physics {
class Terrain;
}

namespace render {

class TerrainPass {
 public:
  explicit TerrainPass(const engine::Assets& assets);

  // Adds the triangles and draw calls it made.
  void draw(engine::World& world, const WorldView& view, int& triangles, int& drawCalls);

 private:
  struct Mesh {
    std::shared_ptr<const physics::Heightmap> map;
    glm::vec3 corner{0.0f};
    GlVertexArray vao;
    GlBuffer vbo;
    std::vector<TerrainChunk> chunks;
    bool seen = false;
  };
  Mesh& meshFor(const physics::Terrain& terrain, std::shared_ptr<const physics::Heightmap> map);

  ShaderProgram m_program;
  GLint m_snowUniform;
  std::unordered_map<const physics::Terrain*, Mesh> m_meshes;
  std::vector<std::pair<float, const TerrainChunk*>> m_visible;  // distance, chunk
};

}  // namespace render
