/*
 * Gathers a frame's effects as plain triangles in three CPU lists, one for each texture, and sends
 * them to the GPU together. Call begin(), then the add methods in any order, then draw(); without
 * begin() the last frame's triangles would be drawn again. The add methods touch no OpenGL state,
 * and one effect may feed two lists, as a flash does with its star and its glow. draw() lays the
 * lists end to end in one stream buffer and gives each a run of it.
 */
#include "platform/render/effects_pass.h"

#include "platform/engine/game_object.h"
#include "platform/render/effect_images.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace render {

namespace {
constexpr int kStarSize = 128;
constexpr int kStarRays = 6;
constexpr int kGlowSize = 64;
constexpr int kPuffSize = 64;
// Radians either side of a streak at the least: a line of a pixel or two in the open view, a
// glowing thread through the scope.
constexpr float kStreakHalfAngle = 0.001f;
}  // namespace

// The uniform lookup relies on m_program being declared before it, since members are initialised
// in declaration order. The pixel vectors can die with the constructor because glTexImage2D copies
// them.
EffectsPass::EffectsPass(const engine::Assets& assets)
    : m_program(assets, "shaders/effect.vert", "shaders/effect.frag"),
      m_viewProjectionUniform(m_program.uniform("uViewProjection")),
      m_vao(makeVertexArray()),
      m_vbo(makeBuffer()) {
  const std::vector<uint8_t> star = flashStarImage(kStarSize, kStarRays);
  m_star = makeRgbaTexture(kStarSize, kStarSize, star.data());
  const std::vector<uint8_t> glow = glowImage(kGlowSize);
  m_glow = makeRgbaTexture(kGlowSize, kGlowSize, glow.data());
  const std::vector<uint8_t> puff = puffImage(kPuffSize);
  m_puff = makeRgbaTexture(kPuffSize, kPuffSize, puff.data());
  // The vertex array remembers m_vbo and this layout, so draw() can refill the same buffer without
  // describing it again. A change to EffectVertex must be matched here.
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  floatAttribute(0, 3, stride, offsetof(EffectVertex, position));
  floatAttribute(1, 2, stride, offsetof(EffectVertex, uv));
  floatAttribute(2, 3, stride, offsetof(EffectVertex, color));
  floatAttribute(3, 1, stride, offsetof(EffectVertex, opacity));
  glBindVertexArray(0);
  glUseProgram(m_program.id());
  // Texture unit 0, the one draw() makes active; the program keeps the value from then on.
  glUniform1i(m_program.uniform("uTexture"), 0);
}

void EffectsPass::begin() {
  m_stars.clear();
  m_glows.clear();
  m_puffs.clear();
}

void EffectsPass::addFlash(const MuzzleFlash& flash, float strength, const WorldView& view) {
  // The inverse view takes camera space to world space, so its first two columns are the camera's
  // right and up in the world, of unit length while the view only turns and moves.
  const glm::mat4 toWorld = glm::inverse(view.view);
  appendFlash(m_stars, m_glows, flash, strength, view.eye, glm::vec3(toWorld[0]),
              glm::vec3(toWorld[1]));
}

void EffectsPass::addTracer(const Tracer& tracer, double now, const WorldView& view) {
  std::vector<RibbonPoint> ribbon = tracerRibbon(tracer, tracer.transform().position(), now);
  if (ribbon.empty()) return;
  // Must come before both uses below: the ribbon and the head's size each read the widened
  // half-widths.
  keepVisible(ribbon, view.eye, kStreakHalfAngle);
  appendRibbon(m_glows, ribbon, view.eye);
  // Seen from behind the rifle the streak runs along the line of sight and has no width to
  // show: a glowing head makes the shot a point of light flying out to the target.
  const RibbonPoint& head = ribbon.front();
  const glm::mat4 toWorld = glm::inverse(view.view);
  // Twice the streak's full width, but at least 0.006 of the distance. At 100 m a streak widened
  // to 0.1 m either side asks for 0.4 m, so the 0.6 m minimum wins.
  const float size = std::max(4.0f * head.halfWidth,
                              glm::distance(head.position, view.eye) * 6.0f * kStreakHalfAngle);
  appendSprite(m_glows, head.position, size, 0.0f, glm::vec3(toWorld[0]), glm::vec3(toWorld[1]),
               head.color);
}

void EffectsPass::addPuff(const ImpactPuff& puff, double now, const WorldView& view) {
  const glm::mat4 toWorld = glm::inverse(view.view);
  appendPuff(m_puffs, m_glows, puff, now, view.eye, glm::vec3(toWorld[0]), glm::vec3(toWorld[1]),
             view.lighting);
}

void EffectsPass::draw(const WorldView& view, int& triangles, int& drawCalls) {
  // With nothing to draw, the OpenGL state is left untouched.
  if (m_stars.empty() && m_glows.empty() && m_puffs.empty()) return;
  m_program.use();
  glUniformMatrix4fv(m_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The colour goes in unscaled because it is already premultiplied; an output alpha of 0.25 keeps
  // 75% of what lies behind.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(m_vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
  const auto bytes = [](const std::vector<EffectVertex>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(EffectVertex));
  };
  // Null data asks for new storage, so the driver need not wait for draws still reading the last
  // frame's contents.
  glBufferData(GL_ARRAY_BUFFER, bytes(m_puffs) + bytes(m_glows) + bytes(m_stars), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes(m_puffs), m_puffs.data());
  glBufferSubData(GL_ARRAY_BUFFER, bytes(m_puffs), bytes(m_glows), m_glows.data());
  glBufferSubData(GL_ARRAY_BUFFER, bytes(m_puffs) + bytes(m_glows), bytes(m_stars), m_stars.data());
  const int puffs = static_cast<int>(m_puffs.size());
  const int glows = static_cast<int>(m_glows.size());
  // Puffs go first so that glows and stars add their light on top; drawn later, a puff would dim
  // them. The offsets here count vertices, those above bytes: after 12 puff vertices of 36 bytes
  // the glows start at byte 432, vertex 12.
  drawRun(0, puffs, m_puff.id(), triangles, drawCalls);
  drawRun(puffs, glows, m_glow.id(), triangles, drawCalls);
  drawRun(puffs + glows, static_cast<int>(m_stars.size()), m_star.id(), triangles, drawCalls);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Depth writes must come back on, as clearing the depth buffer obeys this mask too.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void EffectsPass::drawRun(int first, int count, GLuint texture, int& triangles, int& drawCalls) {
  if (count == 0) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, first, count);
  triangles += count / 3;
  ++drawCalls;
}

}  // namespace render
