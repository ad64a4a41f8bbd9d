// Draws the grass of every GroundCover in the scene around the camera. Each cover's tufts are
// built into one static buffer for the camera's place and built again only when the camera has
// moved a metre or more (the hunter stands still, so in play that is once a level); covers that
// are gone are dropped at the end of the frame. Blades are single triangles seen from both sides,
// their tips swaying with the scene's scaled time, so a paused game holds them.
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/ground_cover.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace physics {
class Heightmap;
}

namespace render {

class GrassPass {
 public:
  explicit GrassPass(const engine::Assets& assets);

  void draw(const std::vector<const GroundCover*>& covers, const WorldView& view, double time,
            int& triangles, int& drawCalls);

 private:
  struct Field {
    std::shared_ptr<const physics::Heightmap> map;
    glm::vec3 corner{0.0f};
    glm::vec3 eye{0.0f};
    GlVertexArray vao;
    GlBuffer vbo;
    int vertexCount = 0;
    bool seen = false;
  };
  void rebuild(Field& field, const GroundCover& cover, glm::vec3 eye);

  ShaderProgram m_program;
  std::unordered_map<const GroundCover*, Field> m_fields;
};

}  // namespace render
