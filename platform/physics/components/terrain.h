// Terrain: a heightmap PNG stretched over `size`, with its corner (image pixel (0, 0) at black)
// at the object's position, as a static heightfield body. Image rows run along +Z, columns along
// +X; full white is `size.y` above the corner. The object's rotation and scale are not used.
//
// A heightmap that cannot be read leaves the terrain inert: its error, naming the file, is in the
// debug log; it has no body and answers every height with its object's height.
#pragma once

#include "platform/physics/components/collider.h"
#include "platform/physics/heightmap.h"

#include <memory>

namespace engine {
class World;
}

namespace physics {

class Terrain : public ColliderOf<Terrain> {
 public:
  static void describe(engine::Binding<Terrain>& b);

  engine::HeightmapAsset heightmap;  // 8- or 16-bit grayscale PNG
  // x extent, height of full white, z extent; metres.
  engine::Vec3 size{100.0f, 20.0f, 100.0f};

  // The first terrain enabled in an active object that still is; null when there is none.
  static Terrain* active(engine::World& world);

  // World height of the ground at world (x, z); outside the terrain the nearest edge answers.
  float heightAt(float x, float z) const;
  float sampleHeight(engine::Vec3 worldPosition) const {
    return heightAt(worldPosition.x, worldPosition.z);
  }

  bool loaded() const { return m_map != nullptr; }
  // Reads the heightmap again, after the fields were changed in code; false (and a log line when
  // there was a file to read) when the terrain is inert.
  bool reload();

  std::optional<ColliderShape> colliderShape() const override;
  bool movable() const override { return false; }

 protected:
  void onAwake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<const Heightmap> m_map;
};

}  // namespace physics
