/*
 * Sums hashed lattice noise into a cloud image once, in the constructor, and uploads it as a
 * repeating texture. Each draw then turns the share of the screen open to the sky into whole grid
 * rows, picks the program with or without the disc, hands over the frame's lighting and draws. It
 * has to come after the world, whose depths decide which pixels are left to shade. It ends with
 * depth writes on and the depth test at GL_LESS.
 */
#include "platform/render/sky_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace render {

namespace {

constexpr int kCloudImageSize = 256;
constexpr int kCloudBaseCells = 4;  // lattice cells across the image in the first octave
// The grid the sky's colour is worked out on: cells of 40 pixels at 1280 x 720.
constexpr int kColumns = 32;
constexpr int kRows = 18;

// A repeatable pseudo-random value in 0 .. 1 for a lattice point: the low 16 bits of an integer
// hash over 65535. The unsigned products wrap on overflow by definition, and hashing the period
// too gives each octave a pattern of its own.
float latticeValue(int x, int y, int period) {
  // Wrapped into 0 .. period - 1, also for negative input, where % alone gives a negative rest:
  // with period 4, -1 becomes 3 and 4 becomes 0. The image tiles because of this.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(period) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float valueNoise(float x, float y, int period) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix);
  const float fy = y - static_cast<float>(iy);
  // Smoothstep: its slope is zero at both ends, so neighbouring cells join without a crease. A
  // fraction of 0.25 becomes 0.0625 * 2.5 = 0.156.
  const float sx = fx * fx * (3.0f - 2.0f * fx);
  const float sy = fy * fy * (3.0f - 2.0f * fy);
  const float top = latticeValue(ix, iy, period) +
                    (latticeValue(ix + 1, iy, period) - latticeValue(ix, iy, period)) * sx;
  const float bottom =
      latticeValue(ix, iy + 1, period) +
      (latticeValue(ix + 1, iy + 1, period) - latticeValue(ix, iy + 1, period)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace

std::vector<uint8_t> cloudNoiseImage(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f, weight = 0.5f;
      // Cells double and weights halve: 4, 8, 16 and 32 cells at 0.5, 0.25, 0.125 and 0.0625.
      // Passing `cells` as the period makes the last column blend towards the first.
      for (int octave = 0, cells = kCloudBaseCells; octave < 4; ++octave, cells *= 2) {
        const float scale = static_cast<float>(cells) / static_cast<float>(size);
        sum += weight *
               valueNoise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, cells);
        weight *= 0.5f;
      }
      // 0.9375 is the sum of the four weights, so the full range of the noise fills 0 .. 255.
      const auto v = static_cast<uint8_t>(std::lround(std::clamp(sum / 0.9375f, 0.0f, 1.0f) * 255));
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = p[3] = v;
    }
  }
  return rgba;
}

// Whether the disc of `radius` radians about `direction` can show on screen.
bool discInView(const WorldView& view, glm::vec3 direction, float radius) {
  // With w = 0 the view's translation drops out: the disc is a direction, infinitely far off. A
  // clip w of zero or less then means it lies beside or behind the camera.
  const glm::vec4 clip = view.viewProjection * glm::vec4(direction, 0.0f);
  if (clip.w <= 0.0f) return false;
  // The centre may lie outside the screen while the rim still shows. With a radius of 0.04 and a
  // projection scale of 1, it may be 1.06 half-widths from the middle.
  const float x = 1.0f + 1.5f * radius * view.projection[0][0];
  const float y = 1.0f + 1.5f * radius * view.projection[1][1];
  return std::abs(clip.x) < x * clip.w && std::abs(clip.y) < y * clip.w;
}

SkyPass::SkyPass(const engine::Assets& assets)
    : m_withDisc(assets, "shaders/sky.vert", "shaders/sky.frag"),
      m_plain(assets, "shaders/sky.vert", "shaders/sky_plain.frag"),
      m_vao(makeVertexArray()) {
  const std::vector<uint8_t> noise = cloudNoiseImage(kCloudImageSize);
  m_clouds = makeRgbaTexture(kCloudImageSize, kCloudImageSize, noise.data());
  glBindTexture(GL_TEXTURE_2D, m_clouds.id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Towards the horizon the plane's texels crowd together: the mipmaps keep them from flickering.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SkyPass::draw(const WorldView& view, double time, float fromTop, int& triangles,
                   int& drawCalls) {
  const SceneLighting& l = view.lighting;
  // Rounded up, so a row the sky only partly reaches is still drawn: 0.51 * 18 = 9.18 gives 10
  // rows. At zero rows the draw returns with the GL state and the counts untouched.
  const int rows = std::clamp(static_cast<int>(std::ceil(fromTop * kRows)), 0, kRows);
  if (rows == 0) return;
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  const ShaderProgram& program =
      discInView(view, l.sunDirection, l.discRadius) ? m_withDisc : m_plain;
  program.use();
  glUniformMatrix4fv(program.uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(inverse));
  glUniform3fv(program.uniform("uEye"), 1, glm::value_ptr(view.eye));
  glUniform1i(program.uniform("uColumns"), kColumns);
  glUniform1i(program.uniform("uRows"), kRows);
  glUniform3fv(program.uniform("uSkyTop"), 1, glm::value_ptr(l.skyTop));
  glUniform3fv(program.uniform("uSkyHorizon"), 1, glm::value_ptr(l.skyHorizon));
  glUniform3fv(program.uniform("uDiscDirection"), 1, glm::value_ptr(l.sunDirection));
  glUniform3fv(program.uniform("uDiscColor"), 1, glm::value_ptr(l.discColor));
  glUniform1f(program.uniform("uDiscRadius"), l.discRadius);
  glUniform1f(program.uniform("uNight"), l.night ? 1.0f : 0.0f);
  glUniform1f(program.uniform("uClouds"), l.clouds);
  glUniform3fv(program.uniform("uCloudLit"), 1, glm::value_ptr(l.cloudLit));
  glUniform3fv(program.uniform("uCloudShade"), 1, glm::value_ptr(l.cloudShade));
  glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(l.fogColor));
  glUniform1f(program.uniform("uSkyFog"), l.fog ? l.skyFog : 0.0f);
  // Wrapped so the drift keeps its precision in a long session.
  glUniform1f(program.uniform("uTime"), static_cast<float>(std::fmod(time, 20000.0)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_clouds.id());
  glUniform1i(program.uniform("uCloudNoise"), 0);
  // At the far plane, after the world: only the pixels nothing else covered are shaded.
  glEnable(GL_DEPTH_TEST);
  // A sky at the far plane has the same depth as a buffer cleared to 1, which GL_LESS would
  // reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(m_vao.id());
  // Two triangles a cell and no vertex buffer. Ten rows make 32 * 10 * 6 = 1920 vertices, counted
  // below as 640 triangles.
  glDrawArrays(GL_TRIANGLES, 0, kColumns * rows * 6);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  triangles += kColumns * rows * 2;
  ++drawCalls;
}

}  // namespace render
