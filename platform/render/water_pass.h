// Draws every WaterSurface of the scene: each one a flat, gently wobbling oval fan of triangles
// inside its rectangle (a pond's shore is never a straight line), shaded in the water shader
// with the sky's tint, drifting ripples and the sun's glint. Opaque, after the terrain and the
// models, so the depth test keeps only the water above the ground.
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/terrain_mesh.h"
#include "platform/render/water_surface.h"
#include "platform/render/world_view.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace render {

// Points around the shore of a water surface.
inline constexpr int kShorePoints = 40;

// The surface's triangles in world space, in the terrain's vertex format (normal up, the water's
// colour); faces point up. `world`: the object's local-to-world matrix.
std::vector<TerrainVertex> waterMesh(const WaterSurface& water, const glm::mat4& world);

class WaterPass {
 public:
  explicit WaterPass(const engine::Assets& assets);

  // `detail`: the ground's detail texture, whose noise roughens the ripples.
  void draw(const std::vector<const WaterSurface*>& waters, const WorldView& view, double time,
            const GlTexture& detail, int& triangles, int& drawCalls);

 private:
  ShaderProgram m_program;
  GlVertexArray m_vao;
  GlBuffer m_vbo;
  std::vector<TerrainVertex> m_vertices;
};

}  // namespace render
