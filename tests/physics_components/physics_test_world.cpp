/*
 * Sets up and tears down the world the component tests run in, and records what collision probes
 * hear. The constructor makes a temporary folder, registers the components, copies the fixture
 * assets, adds generated PNG files and only then creates the engine world on that folder. Recorded
 * collisions go to one list for the whole process, which each new PhysicsWorld empties, so two of
 * them alive at once would share it.
 */
#include "tests/physics_components/physics_test_world.h"

#include "platform/engine/component_type.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stb_image_write.h>
#include <stdexcept>

namespace physics_fixtures {

void CollisionProbe::describe(engine::Binding<CollisionProbe>& b) {
  b.name("CollisionProbe");
}

void UpdateHook::describe(engine::Binding<UpdateHook>& b) {
  b.name("UpdateHook");
}

namespace {

// Columns and rows 11 to 21 form the plateau: samples lie 2 m apart, so five either side of the
// middle make 10 m. Elsewhere the value swings by up to 80 around 100, roughly 20 to 180; the
// clamp matters only if those numbers change.
int hillsSample(int column, int row) {
  const int middle = kHeightmapSamples / 2;
  if (std::abs(column - middle) <= 5 && std::abs(row - middle) <= 5) return kPlateauValue;
  const double hill = 80.0 * std::sin(column * 0.45) * std::cos(row * 0.35);
  return std::clamp(static_cast<int>(kPlateauValue + hill), 0, 255);
}

std::filesystem::path makeTemporaryFolder() {
  // mkdtemp writes the folder's real name over the six X's, so the pattern must be a writable
  // string that ends in them.
  std::string pattern = (std::filesystem::temp_directory_path() / "physics-components-XXXXXX");
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

std::vector<Heard>& heard() {
  // Created on the first call and kept until the process ends.
  static std::vector<Heard> all;
  return all;
}

void CollisionProbe::onCollisionEnter(const engine::Collision& collision) {
  // Paths are stored as text, so an entry stays readable after its objects are destroyed. A
  // collision without another object is stored with an empty path.
  heard().push_back({gameObject().path(), collision.other ? collision.other->path() : "",
                     collision.point, collision.relativeVelocity});
  // Runs after the entry is added, so the callback finds this collision already in heard().
  if (then) then(collision);
}

void writePng(const std::filesystem::path& file, int columns, int rows,
              const std::function<int(int, int)>& sample) {
  std::vector<uint8_t> pixels;
  for (int r = 0; r < rows; ++r) {
    // Pixels go row by row, one byte each, which is why the row stride passed below equals
    // columns. The cast wraps values outside 0 to 255, so sample has to stay in that range.
    for (int c = 0; c < columns; ++c) pixels.push_back(static_cast<uint8_t>(sample(c, r)));
  }
  std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.c_str(), columns, rows, 1, pixels.data(), columns)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

PhysicsWorld::PhysicsWorld() : root(makeTemporaryFolder()) {
  physics::registerPhysicsComponents();
  engine::ComponentRegistry::global().add<CollisionProbe>();
  engine::ComponentRegistry::global().add<UpdateHook>();
  heard().clear();
  std::filesystem::copy(PHYSICS_FIXTURE_ASSETS, root, std::filesystem::copy_options::recursive);
  writePng(root / "heightmaps/hills.png", kHeightmapSamples, kHeightmapSamples, hillsSample);
  // Plain text under a PNG name, for tests that need a heightmap that fails to decode.
  std::ofstream(root / "heightmaps/corrupt.png", std::ios::binary) << "no picture in here";
  world = std::make_unique<engine::World>(engine::WorldSettings{.assetRoot = root}, store);
}

PhysicsWorld::~PhysicsWorld() {
  // The world goes before its asset folder is deleted and while the store it was given still
  // exists.
  world.reset();
  std::error_code ignored;
  // The error_code form reports a failure instead of throwing, which matters in a destructor.
  std::filesystem::remove_all(root, ignored);
}

void PhysicsWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

engine::GameObject& PhysicsWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  // Throwing here ends the test with the path in the message, rather than with a null dereference
  // later on.
  if (!o) throw std::logic_error("no object at " + path);
  return *o;
}

engine::GameObject& PhysicsWorld::create(const std::string& name, engine::Vec3 position) {
  engine::GameObject& o = world->createObject(name);
  o.transform().setPosition(position);
  return o;
}

// Looks within single lines, so a fragment that runs over two log lines is not found.
bool PhysicsWorld::logHas(const std::string& fragment) const {
  const auto& lines = world->log().lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

}  // namespace physics_fixtures
