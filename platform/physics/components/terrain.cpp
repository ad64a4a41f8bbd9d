/*
 * Loads a heightmap when the object awakes and shares it between height queries and the physics
 * shape. Enabled terrains are listed in the world's PhysicsSystem, and the front of that list is
 * the active one.
 */
#include "platform/physics/components/terrain.h"

#include "platform/engine/component_type.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/physics_error.h"

namespace physics {

void Terrain::describe(engine::Binding<Terrain>& b) {
  b.name("Terrain")
      .field("heightmap", &Terrain::heightmap)
      .field("size", &Terrain::size, engine::above0);
}

Terrain* Terrain::active(engine::World& world) {
  const PhysicsSystem* system = world.system<PhysicsSystem>();
  return system && !system->terrains().empty() ? system->terrains().front() : nullptr;
}

float Terrain::heightAt(float x, float z) const {
  const engine::Vec3 corner = transform().position();
  if (!m_map) return corner.y;
  // The map's origin stays at zero, so it is asked relative to the corner: with the corner at x =
  // 10, world x = 15 reads the map at 5.
  return corner.y + m_map->heightAt(x - corner.x, z - corner.z);
}

bool Terrain::reload() {
  // Dropped first, so a failed load leaves no map rather than the old one.
  m_map.reset();
  engine::World* w = world();
  if (w && !heightmap.empty()) {
    try {
      const std::optional<std::filesystem::path> file = w->assets().resolve(heightmap.path);
      if (!file) throw PhysicsError(w->assets().problem(heightmap.path));
      HeightmapPlacement placement;
      // The placement's second extent is z: size {100, 20, 50} gives {100, 50} with heightScale
      // 20.
      placement.size = {size.x, size.z};
      placement.heightScale = size.y;
      m_map = std::make_shared<const Heightmap>(Heightmap::loadPng(file->string(), placement));
    } catch (const PhysicsError& e) {
      w->log().write("terrain " + gameObject().path() + ": " + e.what());
    }
  }
  // Reached after a failed load too, so the system also learns of a lost shape.
  if (PhysicsSystem* system = w ? w->system<PhysicsSystem>() : nullptr) system->reattach(*this);
  return m_map != nullptr;
}

std::optional<ColliderShape> Terrain::colliderShape() const {
  if (!m_map) return std::nullopt;
  return ColliderShape{HeightfieldShape{m_map}, engine::Vec3(0.0f), true};
}

void Terrain::onAwake() {
  reload();
}

void Terrain::onEnable() {
  Collider::onEnable();
  systemOf(*world()).addTerrain(*this);
}

void Terrain::onDisable() {
  Collider::onDisable();
  if (auto* system = world()->system<PhysicsSystem>()) system->removeTerrain(*this);
}

}  // namespace physics
