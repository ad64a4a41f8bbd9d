// Draws every enabled terrain of the world. Each terrain's mesh is built once, when it is first
// seen, and kept while that terrain keeps the same heightmap and corner; meshes of terrains that
// are gone are dropped at the end of the frame. Of each mesh only the chunks in the view are
// drawn, nearest first, so the depth test spares the hidden ground behind the hills its shading.
// The ground's detail texture (textures/terrain/detail.png, made by tools/make_terrain) tiles
// over every terrain, read at the vertices for its patches; when it cannot be read the ground is
// drawn plain and the world's log says why once. The fine grain is worked out per pixel, and
// only on the chunks near the eye (a second program). The software rasteriser pays for a
// texture read on every pixel drawn, so only the faces that the still world shades somewhere
// (SunShadowMap::shades) read the sun's shadow map:
// they are taken out of their chunks into one run at the end of the buffer, drawn in one call
// (with the grain, which fades out by itself beyond its reach), and sorted out again whenever
// the map is drawn anew.
#pragma once

#include "platform/physics/heightmap.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/sun_shadow_map.h"
#include "platform/render/terrain_mesh.h"
#include "platform/render/world_view.h"

#include <memory>
#include <string>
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

inline constexpr const char* kGroundDetailTexture = "textures/terrain/detail.png";

// The detail texture as the terrain shader samples it; without the file (`problem` then says
// why) one mid-grey texel, which leaves the faces' colours as they are.
GlTexture groundDetailTexture(const engine::Assets& assets, std::string& problem);
// Binds it to texture unit 0 as `program`'s uDetail.
void bindGroundDetail(const ShaderProgram& program, const GlTexture& detail);
// Fills the bound array buffer with `vertices` and points the bound vertex array's four
// attributes (position, normal, colour, height fraction) at them: the ground and the grass on it
// share the vertex layout and the shaders' inputs.
void uploadTerrainVertices(const std::vector<TerrainVertex>& vertices);

class TerrainPass {
 public:
  explicit TerrainPass(const engine::Assets& assets);

  // Shades with the sun's shadow map `sun`; adds the triangles and draw calls it made.
  void draw(engine::World& world, const WorldView& view, const SunShadowMap& sun, int& triangles,
            int& drawCalls);
  const GlTexture& detail() const { return m_detail; }

 private:
  struct Mesh {
    std::shared_ptr<const physics::Heightmap> map;
    glm::vec3 corner{0.0f};
    GlVertexArray vao;
    GlBuffer vbo;
    struct Run {
      int first = 0;  // vertex in the buffer
      int count = 0;
    };
    std::vector<TerrainChunk> chunks;     // as built, into `vertices`
    std::vector<TerrainVertex> vertices;  // as built
    std::vector<Run> sunlit;              // per chunk, its faces the still world leaves in the sun
    Run shaded;                           // the other faces of every chunk
    int sunDrawing = -1;                  // the sun's map they were sorted by
    bool seen = false;
  };
  Mesh& meshFor(const physics::Terrain& terrain, std::shared_ptr<const physics::Heightmap> map);
  static void sortForSun(Mesh& mesh, const SunShadowMap& sun);

  // Metres from the eye to a chunk's nearest point within which its ground shows the grain.
  static constexpr float kGrainReach = 45.0f;  // terrain.vert's kGrainReach
  void use(const ShaderProgram& program, const WorldView& view, const SunShadowMap& sun) const;

  ShaderProgram m_program;        // the ground without the grain
  ShaderProgram m_nearProgram;    // with it (shaders/terrain_grain.glsl)
  ShaderProgram m_shadedProgram;  // with it, reading the sun's shadow map
  std::string m_detailProblem;    // reported at the first draw; set before m_detail is made
  GlTexture m_detail;
  std::unordered_map<const physics::Terrain*, Mesh> m_meshes;
  std::vector<std::pair<float, size_t>> m_visible;  // distance, chunk index
};

}  // namespace render
