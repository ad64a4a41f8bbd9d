// A headless world for the bears', ground prey's and birds' tests: the assembled fixture assets
// (flat ground at height 0, the game's species models, a death sound), frames of 1/60 s, a fixed
// seed, an in-memory store with sound effects on, and the play state as a fresh level has it.
#pragma once

#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace anim {
class Animation;
}

namespace prey_tests {

// The first seed whose first three draws of 1..3 are a, b, c: a walker drawing first draws them
// as way1, way2, way3.
uint64_t seedDrawing(int a, int b, int c);

class PreyWorld {
 public:
  explicit PreyWorld(const std::string& scene, uint64_t seed = 1);
  ~PreyWorld();
  PreyWorld(const PreyWorld&) = delete;
  PreyWorld& operator=(const PreyWorld&) = delete;

  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // The object at `path`; a test that names a missing one fails at once (throws).
  engine::GameObject& object(const std::string& path) const;
  template <class T>
  T& component(const std::string& path) const;
  engine::Vec3 position(const std::string& path) const;
  // A bullet striking the collider at `path`.
  void strike(const std::string& path);
  // The clip playing with the most weight on the object's animation, "" when none.
  std::string clip(const std::string& path) const;
  float clipWeight(const std::string& path, const std::string& clipName) const;
  // Switches off every root object but the ground, the tagged points and `keep`, before the
  // first frame, so a test watches its animals alone.
  void keepOnly(const std::vector<std::string>& keep);
  // A bound field of the component of class `type` on the object, as its binding table prints it.
  std::string field(const std::string& path, const std::string& type,
                    const std::string& name) const;
  // The sounds the null audio backend was asked to play, in order.
  std::vector<std::string> sounds() const;
  // Log lines containing `fragment`.
  std::vector<std::string> logLines(const std::string& fragment) const;

  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

template <class T>
T& PreyWorld::component(const std::string& path) const {
  T* c = object(path).getComponent<T>();
  if (!c) throw std::runtime_error(path + " lacks a component the test needs");
  return *c;
}

// A bird kind of a table test: its object in the fixture scene and its two clips.
struct Species {
  const char* bird;
  const char* flying;
  const char* landing;
};

inline void PrintTo(const Species& s, std::ostream* os) {
  *os << s.bird;
}

}  // namespace prey_tests
