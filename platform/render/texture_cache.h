// Images from the asset folder as OpenGL textures, each read once (stb_image, any format it
// reads, converted to RGBA). An image that cannot be read is remembered as missing and its
// problem, naming the file, is reported once.
#pragma once

#include "platform/engine/assets.h"
#include "platform/render/gl_objects.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace render {

struct TextureImage {
  GlTexture texture;
  int width = 0;
  int height = 0;
};

class TextureCache {
 public:
  explicit TextureCache(const engine::Assets& assets) : m_assets(assets) {}

  // The texture of an asset path; null for an empty path or an image that cannot be read.
  const TextureImage* get(const std::string& assetPath);
  // Problems found since the last call ("texture textures/ui/x.png: no such file").
  std::vector<std::string> takeProblems() { return std::exchange(m_problems, {}); }

 private:
  const engine::Assets& m_assets;
  std::unordered_map<std::string, TextureImage> m_images;  // a null texture: unreadable
  std::vector<std::string> m_problems;
};

}  // namespace render
