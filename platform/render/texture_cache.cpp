/*
 * Loads an image the first time its path is asked for and answers later requests from the map.
 * Failures are stored too, with a null texture, so a bad path is neither read nor reported again.
 * Returned pointers stay valid as the map grows, since unordered_map does not move its elements.
 */
#include "platform/render/texture_cache.h"

#include <stb_image.h>

namespace render {

const TextureImage* TextureCache::get(const std::string& assetPath) {
  if (assetPath.empty()) return nullptr;
  auto found = m_images.find(assetPath);
  if (found == m_images.end()) {
    TextureImage image;
    const std::optional<std::filesystem::path> file = m_assets.resolve(assetPath);
    const std::string problem = m_assets.problem(assetPath);
    if (!file || !problem.empty()) {
      m_problems.push_back("texture " + assetPath + ": " + problem);
    } else {
      int width = 0, height = 0, channels = 0;
      // The final 4 forces four channels, whatever count the file has.
      stbi_uc* pixels = stbi_load(file->string().c_str(), &width, &height, &channels, 4);
      if (!pixels) {
        m_problems.push_back("texture " + file->string() + ": " + stbi_failure_reason());
      } else {
        image.texture = makeRgbaTexture(width, height, pixels);
        image.width = width;
        image.height = height;
        stbi_image_free(pixels);
      }
    }
    found = m_images.emplace(assetPath, std::move(image)).first;
  }
  return found->second.texture ? &found->second : nullptr;
}

}  // namespace render
