// A world for the physics component tests: the fixture scenes copied into a fresh temporary
// asset folder, with the heightmaps they need written there as PNG files, and small components
// that let a test watch collisions and act inside a frame's updates.
#pragma once

#include "platform/engine/world.h"
#include "platform/physics/components/physics_components.h"
#include "platform/store/memory_store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace physics_fixtures {

// heightmaps/hills.png: 33 × 33 samples over the Field scene's 64 m × 64 m, a flat plateau of
// this value in the middle 20 m × 20 m (x and z from -10 to 10) and hills around it.
constexpr int kHeightmapSamples = 33;
constexpr int kPlateauValue = 100;
constexpr float kTerrainHeight = 10.0f;  // the Field terrain's size.y
constexpr float kPlateauHeight = kTerrainHeight * kPlateauValue / 255.0f;

struct Heard {
  std::string receiver;  // path of the object whose component heard it
  std::string other;
  engine::Vec3 point;
  engine::Vec3 relativeVelocity;
};

// Every collision a CollisionProbe heard, in order.
std::vector<Heard>& heard();

class CollisionProbe : public engine::ComponentOf<CollisionProbe> {
 public:
  static void describe(engine::Binding<CollisionProbe>& b);
  void onCollisionEnter(const engine::Collision& collision) override;
  std::function<void(const engine::Collision&)> then;  // runs after recording
};

// Runs `action` in its onUpdate, at frame step 4.
class UpdateHook : public engine::ComponentOf<UpdateHook> {
 public:
  static void describe(engine::Binding<UpdateHook>& b);
  void onUpdate() override {
    if (action) action();
  }
  std::function<void()> action;
};

// Writes an 8-bit grayscale PNG; sample(column, row) gives each pixel.
void writePng(const std::filesystem::path& file, int columns, int rows,
              const std::function<int(int, int)>& sample);

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void frames(int n);
  physics::PhysicsSystem& physics() { return physics::systemOf(*world); }
  // The object at `path`; a test that names a missing one fails at once.
  engine::GameObject& object(const std::string& path) const;
  // A new scene root at `position`.
  engine::GameObject& create(const std::string& name, engine::Vec3 position);
  bool logHas(const std::string& fragment) const;

  std::filesystem::path root;  // the temporary asset folder
  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

}  // namespace physics_fixtures
