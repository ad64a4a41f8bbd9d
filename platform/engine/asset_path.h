// Files of the asset folder that a component names in a scene ("sounds/click.wav"), one type per
// kind so the scene loader checks each against its folder's files.
#pragma once

#include <string>

namespace engine {

struct AssetPath {
  std::string path;  // "" for none
  bool empty() const { return path.empty(); }
};
struct SoundAsset : AssetPath {};
struct PrefabAsset : AssetPath {};
struct ModelAsset : AssetPath {};
struct TextureAsset : AssetPath {};
struct HeightmapAsset : AssetPath {};

}  // namespace engine
