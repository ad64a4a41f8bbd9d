/*
 * Installs the content check for heightmap assets and adds the physics component types to the
 * global registry.
 */
#include "platform/physics/components/physics_components.h"

#include "platform/engine/field_codec.h"
#include "platform/physics/heightmap.h"
#include "platform/physics/physics_error.h"

namespace physics {

void registerPhysicsComponents() {
  engine::AssetContentCheck<engine::HeightmapAsset>::check = [](const std::filesystem::path& file) {
    // The loaded heightmap is discarded; a PhysicsError becomes the returned text, while other
    // exception types pass through.
    try {
      Heightmap::loadPng(file.string(), HeightmapPlacement{});
      return std::string();
    } catch (const PhysicsError& e) {
      return std::string(e.what());
    }
  };
  auto& r = engine::ComponentRegistry::global();
  r.add<BoxCollider>();
  r.add<SphereCollider>();
  r.add<CapsuleCollider>();
  r.add<Rigidbody>();
  r.add<Terrain>();
}

}  // namespace physics
