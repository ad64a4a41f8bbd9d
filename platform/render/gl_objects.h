// Owning handles for OpenGL buffers, vertex arrays and textures: deleted with their owner, moved,
// never copied. They need the context they were made in to be current when they die.
#pragma once

#include <cstddef>
#include <epoxy/gl.h>
#include <utility>

namespace render {

template <void (*Delete)(GLuint)>
class GlHandle {
 public:
  GlHandle() = default;
  explicit GlHandle(GLuint id) : m_id(id) {}
  ~GlHandle() {
    if (m_id) Delete(m_id);
  }
  GlHandle(GlHandle&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    if (this != &other) {
      if (m_id) Delete(m_id);
      m_id = std::exchange(other.m_id, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  GLuint id() const { return m_id; }
  explicit operator bool() const { return m_id != 0; }

 private:
  GLuint m_id = 0;
};

void deleteBuffer(GLuint id);
void deleteVertexArray(GLuint id);
void deleteTexture(GLuint id);
void deleteFramebuffer(GLuint id);
void deleteRenderbuffer(GLuint id);

using GlBuffer = GlHandle<deleteBuffer>;
using GlVertexArray = GlHandle<deleteVertexArray>;
using GlTexture = GlHandle<deleteTexture>;
using GlFramebuffer = GlHandle<deleteFramebuffer>;
using GlRenderbuffer = GlHandle<deleteRenderbuffer>;

GlBuffer makeBuffer();
GlVertexArray makeVertexArray();
GlTexture makeTexture();
GlRenderbuffer makeRenderbuffer();

// An RGBA8 texture of `pixels` (rows top to bottom, or null for uninitialised), linear filtered,
// clamped at the edges.
GlTexture makeRgbaTexture(int width, int height, const unsigned char* pixels);

// Feeds vertex attribute `index` of the bound vertex array with `size` floats at `offset` bytes
// into each `stride`-byte record of the bound array buffer.
void floatAttribute(GLuint index, GLint size, GLsizei stride, size_t offset);

}  // namespace render
