// The sky behind everything: a gradient over the view directions with the sun or moon and its
// glow, clouds (a tiling noise image made at start) and the fog, drawn as a grid of cells over
// the screen at the far plane after the world, so it shades only the pixels left uncovered. The
// colour is worked out at the grid's points and only the disc per pixel, which keeps the sky
// cheap on a software rasteriser, where it costs by the pixel over half the screen.
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_view.h"

#include <cstdint>
#include <vector>

namespace render {

// The clouds' noise: `size` x `size` RGBA (the value in every channel), four octaves of value
// noise whose lattices divide the image, so it tiles seamlessly both ways. `size` is a power of
// two, 32 or more.
std::vector<uint8_t> cloudNoiseImage(int size);

class SkyPass {
 public:
  explicit SkyPass(const engine::Assets& assets);
  // `time`: the world's seconds since start, which move the clouds; `fromTop`: the share of the
  // screen's height, from its top, in which the sky can show (the grid's rows below are left out).
  void draw(const WorldView& view, double time, float fromTop, int& triangles, int& drawCalls);

 private:
  ShaderProgram m_withDisc;  // when the sun or moon is in view
  ShaderProgram m_plain;
  GlVertexArray m_vao;  // core profiles draw only with a vertex array bound
  GlTexture m_clouds;
};

}  // namespace render
