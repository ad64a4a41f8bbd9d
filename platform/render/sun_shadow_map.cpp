/*
 * Redraws the sun's depth map only when a hash of its inputs changes, and derives from it a mask
 * of lit ground kept in ordinary memory. update() gathers the triangles in world space, draw()
 * fits an orthographic view round them and fills the packed depth texture, and drawGroundMask()
 * shades the ground from above through that texture and reads the result back. shades() then
 * answers from the mask alone, without GL calls, while bind() gives the depth map and its matrix
 * to programs that look it up per pixel. The order matters: the mask needs the finished map and
 * the matrix that draw() sets.
 */
#include "platform/render/sun_shadow_map.h"

#include "platform/physics/components/terrain.h"
#include "platform/render/model_pass.h"
#include "platform/render/render_error.h"
#include "platform/render/shape_mesh.h"
#include "platform/render/terrain_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <variant>

namespace render {

namespace {

// The heightmap a terrain draws, or null when it draws nothing.
const physics::Heightmap* drawnHeightmap(const physics::Terrain& terrain) {
  // The result does not own the heightmap: the local shape is gone on return, so something else
  // has to keep the map alive while a caller uses it.
  if (!terrain.isActiveAndEnabled()) return nullptr;
  const std::optional<physics::ColliderShape> shape = terrain.colliderShape();
  const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
  return field ? field->heightmap.get() : nullptr;
}

// FNV-1a over the 32-bit words of what the map is drawn from.
class Signature {
 public:
  // Hashes raw bytes, so a type must be a whole number of 32-bit words and should have no padding,
  // whose contents are not fixed. A 64-bit pointer goes in as two words. The order of the calls
  // counts as well: the same parts listed differently give another value.
  template <class T>
  void add(const T& value) {
    static_assert(sizeof value % 4 == 0);
    std::array<std::uint32_t, sizeof value / 4> words;
    std::memcpy(words.data(), &value, sizeof value);
    for (const std::uint32_t w : words) m_hash = (m_hash ^ w) * 1099511628211ull;
  }
  std::uint64_t value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 14695981039346656037ull;
};

// Metres added around the casters' bounds, so nothing still lies on the map's rim.
constexpr float kMargin = 2.0f;
// A mask texel at least this bright sees the sun: the rest of 255 is rounding.
constexpr unsigned char kLit = 250;

}  // namespace

SunShadowMap::SunShadowMap(const engine::Assets& assets)
    : m_program(assets, "shaders/sun_depth.vert", "shaders/sun_depth.frag"),
      m_maskProgram(assets, "shaders/sun_mask.vert", "shaders/sun_mask.frag",
                    {"shaders/sun_shadow.glsl"}),
      m_packed(makeTexture()) {
  // A colour texture rather than a depth one: the software rasteriser finishes all the frame
  // drawn so far before a draw that samples a depth texture, every frame.
  glBindTexture(GL_TEXTURE_2D, m_packed.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, kSize, kSize, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
  // Nearest, so that a lookup gets a depth that was really drawn: the mean of a tree's depth and
  // that of the ground behind it belongs to neither. The default minifying filter would also need
  // mipmaps, which this texture does not have.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);

  // The draw and read bindings can differ, so both are saved and each is put back to its own
  // target. The status is read before that, while the new framebuffer is still bound.
  GLint drawBinding = 0, readBinding = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  m_framebuffer = GlFramebuffer(framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_packed.id(), 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw RenderError("the sun's shadow map cannot be drawn into (framebuffer status " +
                      std::to_string(status) + ")");
  }
}

void SunShadowMap::update(const std::vector<const anim::ModelPart*>& stillParts,
                          const std::vector<physics::Terrain*>& terrains, glm::vec3 towardsSun) {
  // The hash covers the sun's direction, each drawn terrain's heightmap address and position, and
  // then the still parts. A heightmap is told by its address and not by its samples, so it takes a
  // new heightmap object to bring about a redraw.
  Signature signature;
  signature.add(towardsSun);
  bool anyTerrain = false;
  for (const physics::Terrain* terrain : terrains) {
    const physics::Heightmap* map = drawnHeightmap(*terrain);
    if (!map) continue;
    anyTerrain = true;
    signature.add(map);
    signature.add(terrain->transform().position());
  }
  // Still parts alone make no map. Emptying the mask makes shades() answer false, and resetting
  // the signature lets the map be drawn again once a terrain returns, even the same one. The count
  // of drawings stays as it is.
  if (!anyTerrain) {
    m_sunMatrix = glm::mat4(0.0f);
    m_groundLit.clear();
    m_signature = 0;
    return;
  }
  // Nothing moves a still part, so it is told by its place in memory, its shape and where it
  // sits in its object (a scene loaded anew may reuse the memory of the last one's parts).
  for (const anim::ModelPart* part : stillParts) {
    signature.add(part);
    signature.add(part->shape);
    signature.add(part->size);
    signature.add(part->offset);
    signature.add(part->gameObject().transform().localPosition());
  }
  if (signature.value() == m_signature) return;
  m_signature = signature.value();

  m_triangles.clear();
  // The ground is kept apart with its normals, since the mask is drawn from the terrains alone,
  // while the depth map takes the positions of ground and parts together.
  std::vector<TerrainVertex> ground;
  for (const physics::Terrain* terrain : terrains) {
    const physics::Heightmap* map = drawnHeightmap(*terrain);
    if (!map) continue;
    const TerrainMesh mesh = buildTerrainMesh(*map, terrain->transform().position());
    ground.insert(ground.end(), mesh.vertices.begin(), mesh.vertices.end());
  }
  for (const TerrainVertex& v : ground) m_triangles.push_back(v.position);
  // One slot for each shape, indexed by its enum value, which must therefore stay below 5. A unit
  // mesh is built when a part first needs it and reused for later parts of that shape.
  std::array<TriangleList, 5> shapes;
  for (const anim::ModelPart* part : stillParts) {
    TriangleList& shape = shapes[static_cast<size_t>(part->shape)];
    if (shape.empty()) shape = unitShapeMesh(part->shape);
    const glm::mat4 m = partModel(*part);
    // Moved to world space here, so parts and ground go to the GPU as one list in a single draw
    // call.
    for (const MeshVertex& v : shape) m_triangles.emplace_back(m * glm::vec4(v.position, 1.0f));
  }
  m_towardsSun = towardsSun;
  draw(m_triangles, towardsSun);
  // After draw(), because the mask's shader looks up the depth texture and the sun matrix just
  // made.
  drawGroundMask(ground);
  m_triangles.clear();
  // clear() alone keeps the capacity, and this list is seldom needed again.
  m_triangles.shrink_to_fit();
}

// Fits the view to the points in the sun's own axes, draws their depths into m_packed and leaves
// the matrix for lookups in m_sunMatrix.
void SunShadowMap::draw(const std::vector<glm::vec3>& points, glm::vec3 towardsSun) {
  // The sun's view: x and y across its rays, z along them, away from it.
  const glm::vec3 forward = -towardsSun;
  // Under a nearly vertical sun, the cross product with +Y would be close to zero and could not be
  // normalised. For a sun straight overhead, +Z gives right = +X and across = +Z.
  const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  // Unit length already, as forward and right are perpendicular unit vectors.
  const glm::vec3 across = glm::cross(forward, right);
  const std::array<glm::vec3, 3> axes{right, across, forward};
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const glm::vec3& p : points) {
    const glm::vec3 q(glm::dot(p, right), glm::dot(p, across), glm::dot(p, forward));
    low = glm::min(low, q);
    high = glm::max(high, q);
  }
  // The margin also keeps every span at 4 m or more, so the division below never meets zero, even
  // if all the points lie in one plane.
  low -= kMargin;
  high += kMargin;
  // Orthographic onto -1 .. 1 on each axis.
  glm::mat4 clip(1.0f);
  // glm indexes by column first, so each axis fills a row. A span from -50 to 150 gets scale 0.01
  // and offset -0.5: -50 lands on -1 and 150 on 1.
  for (int row = 0; row < 3; ++row) {
    const float scale = 2.0f / (high[row] - low[row]);
    for (int column = 0; column < 3; ++column) clip[column][row] = scale * axes[row][column];
    clip[3][row] = -scale * 0.5f * (high[row] + low[row]);
  }
  // Halves and shifts -1 .. 1 to 0 .. 1. The constructor puts 0.5 on the whole diagonal, so the
  // last column is set anew to bring w back to 1.
  glm::mat4 toTexture(0.5f);
  toTexture[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  m_sunMatrix = toTexture * clip;

  GLint drawBinding = 0, readBinding = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.id());
  // The depth test's buffer lives only while the map is drawn: 16 bits hold the depth of a few
  // hundred metres to a couple of centimetres.
  const GlRenderbuffer depth = makeRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kSize, kSize);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.id());
  if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
      status != GL_FRAMEBUFFER_COMPLETE) {
    // The caller's framebuffers are bound again before the throw, so a failure does not leave
    // later drawing aimed at the shadow map.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    throw RenderError("the sun's shadow map has no depth test (framebuffer status " +
                      std::to_string(status) + ")");
  }
  glViewport(0, 0, kSize, kSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Both sides of a face cast a shadow, whichever way its corners wind.
  glDisable(GL_CULL_FACE);
  // Cleared to beyond the farthest depth: where nothing stands the sun reaches.
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The slope's depth change across a texel, and a little more, keeps lit faces out of their
  // own shadow.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 2.0f);

  GlVertexArray vao = makeVertexArray();
  GlBuffer buffer = makeBuffer();
  glBindVertexArray(vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(glm::vec3)),
               points.data(), GL_STATIC_DRAW);
  floatAttribute(0, 3, sizeof(glm::vec3), 0);
  m_program.use();
  // Drawing needs -1 .. 1, so this is `clip` and not m_sunMatrix, whose 0 .. 1 range is for
  // lookups.
  glUniformMatrix4fv(m_program.uniform("uSunClip"), 1, GL_FALSE, glm::value_ptr(clip));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(points.size()));
  glBindVertexArray(0);

  glDisable(GL_POLYGON_OFFSET_FILL);
  // Detached while m_framebuffer is still bound: deleting a renderbuffer detaches it only from
  // bound framebuffers, and attached to any other its storage would live on.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // TerrainPass compares this count with the one it last sorted by, to learn that its split of the
  // ground is out of date.
  ++m_drawings;
}

// Draws the ground from above, each texel telling whether the sun reaches it, and keeps the
// picture in m_groundLit for shades(). `ground` must not be empty and must have some width along x
// and z, as both spans are divided by.
void SunShadowMap::drawGroundMask(const std::vector<TerrainVertex>& ground) {
  glm::vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const TerrainVertex& v : ground) {
    low = glm::min(low, glm::vec2(v.position.x, v.position.z));
    high = glm::max(high, glm::vec2(v.position.x, v.position.z));
  }
  m_maskLow = low;
  // 600 m of ground over 1024 texels makes about 0.59 m a texel.
  m_maskTexel = (high - low) / static_cast<float>(kMaskSize);
  // Straight down: x across the mask, z up it; every point at the same depth, as a heightfield
  // has one surface over each point.
  glm::mat4 topDown(0.0f);
  // Column 2 feeds clip y from world z, and column 1 stays zero, which drops the height. For x
  // from 100 to 700, 100 lands on -1, 400 on 0 and 700 on 1.
  topDown[0][0] = 2.0f / (high.x - low.x);
  topDown[2][1] = 2.0f / (high.y - low.y);
  topDown[3] = glm::vec4(-1.0f - 2.0f * low.x / (high.x - low.x),
                         -1.0f - 2.0f * low.y / (high.y - low.y), 0.0f, 1.0f);

  GLint drawBinding = 0, readBinding = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GlTexture color = makeRgbaTexture(kMaskSize, kMaskSize, nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  const GlFramebuffer mask(framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
  glViewport(0, 0, kMaskSize, kMaskSize);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // White counts as lit, so texels that no terrain covers, such as a gap between two, shade
  // nothing.
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  GlVertexArray vao = makeVertexArray();
  GlBuffer buffer = makeBuffer();
  glBindVertexArray(vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ground.size() * sizeof(TerrainVertex)),
               ground.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(TerrainVertex));
  floatAttribute(0, 3, stride, offsetof(TerrainVertex, position));
  floatAttribute(1, 3, stride, offsetof(TerrainVertex, normal));
  m_maskProgram.use();
  // The depth texture is sampled here, which is allowed because the mask's framebuffer is bound
  // and not the one it is attached to.
  bind(m_maskProgram);
  glUniformMatrix4fv(m_maskProgram.uniform("uTopDown"), 1, GL_FALSE, glm::value_ptr(topDown));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ground.size()));
  glBindVertexArray(0);

  std::vector<unsigned char> rgba(static_cast<size_t>(kMaskSize) * kMaskSize * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Waits for the GPU to finish the mask. Rows come bottom first, and z runs up the picture, so
  // row 0 is the lowest z, as shades() expects.
  glReadPixels(0, 0, kMaskSize, kMaskSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  m_groundLit.resize(static_cast<size_t>(kMaskSize) * kMaskSize);
  // One byte a texel is enough, so only the red channel is kept.
  for (size_t i = 0; i < m_groundLit.size(); ++i) m_groundLit[i] = rgba[4 * i];

  glEnable(GL_DEPTH_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Looks for a dark texel in the box round the triangle's x and z. The box is larger than the
// triangle, so a shadow close by can make it answer true; that costs a per-pixel lookup and does
// not lose a shadow.
bool SunShadowMap::shades(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) const {
  if (m_groundLit.empty() || glm::dot(normal, m_towardsSun) <= 0.0f) return false;
  const glm::vec2 low =
      (glm::min(glm::min(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), glm::vec2(c.x, c.z)) -
       m_maskLow) /
      m_maskTexel;
  const glm::vec2 high =
      (glm::max(glm::max(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), glm::vec2(c.x, c.z)) -
       m_maskLow) /
      m_maskTexel;
  // A texel more all round: the mask's texels are read at their centres.
  const auto index = [](float texel) {
    return std::clamp(static_cast<int>(std::floor(texel)), 0, kMaskSize - 1);
  };
  const int x0 = index(low.x - 1.0f), x1 = index(high.x + 1.0f);
  const int z0 = index(low.y - 1.0f), z1 = index(high.y + 1.0f);
  for (int z = z0; z <= z1; ++z) {
    const unsigned char* row = &m_groundLit[static_cast<size_t>(z) * kMaskSize];
    for (int x = x0; x <= x1; ++x) {
      if (row[x] < kLit) return true;
    }
  }
  return false;
}

// `program` must be in use, since glUniform calls act on the current program. Unit 0 is made
// active again for code that binds its textures there.
void SunShadowMap::bind(const ShaderProgram& program) const {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m_packed.id());
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program.uniform("uSunShadow"), 1);
  glUniformMatrix4fv(program.uniform("uSunMatrix"), 1, GL_FALSE, glm::value_ptr(m_sunMatrix));
}

}  // namespace render
