// The sun's shadow map of the still world: the depth, as the sun sees it, of every enabled
// terrain and of the model parts that never move (trees, rocks, bushes: parts under no object
// that carries anything but parts and colliders, SceneSnapshot::stillParts). The sun is fixed per
// scene and these never move, so the map is drawn once, when a scene is first drawn, and again
// only when that world changes (a level's objects switched, the sun moved). An orthographic view
// from the sun covers the whole of every terrain and what stands on it. The animals keep their
// soft patches (ShadowPass), which follow them as they run.
//
// A lookup on every pixel of the ground would cost the software rasteriser a fifth of its frame,
// so with the map comes a mask of the ground seen from above, read back once: the terrain draws
// only the faces it finds shaded somewhere (shades()) with the program that reads the map per
// pixel (shaders/sun_shadow.glsl), the sunlit rest as before. The model parts do not read it:
// even once a vertex that cost the frame a tenth of its speed.
#pragma once

#include "platform/animation/components/model_part.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/terrain_mesh.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace physics {
class Terrain;
}

namespace render {

class SunShadowMap {
 public:
  // Texels along each side: over a 600 m level, about a third of a metre each.
  static constexpr int kSize = 2048;

  explicit SunShadowMap(const engine::Assets& assets);

  // Draws the map again when the still parts, the terrains or `towardsSun` (unit) differ from the
  // last drawing; without a terrain it holds nothing, and every lookup finds the sun. Leaves the
  // framebuffer and the viewport bound as it found them. What it draws is no part of the frame's
  // view and is left out of the frame's counts.
  void update(const std::vector<const anim::ModelPart*>& stillParts,
              const std::vector<physics::Terrain*>& terrains, glm::vec3 towardsSun);
  // Binds the map to texture unit 1 as `program`'s uSunShadow, with its uSunMatrix.
  void bind(const ShaderProgram& program) const;
  // Whether the still world takes the sun from any point of the ground's triangle a, b, c (face
  // normal `normal`), give or take a texel of the mask: false for a face turned from the sun,
  // which has none to lose, and for any face while the map is empty.
  bool shades(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) const;

  // World to the map's texture coordinates (x, y) and depth (z), each 0 .. 1.
  const glm::mat4& sunMatrix() const { return m_sunMatrix; }
  // How many times the map has been drawn.
  int drawings() const { return m_drawings; }

 private:
  void draw(const std::vector<glm::vec3>& triangles, glm::vec3 towardsSun);
  void drawGroundMask(const std::vector<TerrainVertex>& ground);

  ShaderProgram m_program;
  ShaderProgram m_maskProgram;
  GlTexture m_packed;  // the depths, packed into red and green
  GlFramebuffer m_framebuffer;
  glm::mat4 m_sunMatrix{0.0f};  // zero while empty: every lookup lands on a cleared texel
  std::uint64_t m_signature = 0;
  int m_drawings = 0;
  std::vector<glm::vec3> m_triangles;  // scratch, emptied after each drawing
  glm::vec3 m_towardsSun{0.0f, 1.0f, 0.0f};
  // The mask: kMaskSize rows along +Z of kMaskSize texels along +X over the terrains' square,
  // 255 where the sun reaches the ground.
  static constexpr int kMaskSize = 1024;
  std::vector<unsigned char> m_groundLit;
  glm::vec2 m_maskLow{0.0f};    // world x, z of its first texel's corner
  glm::vec2 m_maskTexel{1.0f};  // metres a texel
};

}  // namespace render
