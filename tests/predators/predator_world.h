// A headless world for the animal controllers' tests: the assembled fixture assets (flat ground,
// patrol lanes, a one-part model with every clip, ragdoll templates, the game's kill label), an
// in-memory store, frames of 1/60 s, seed 1, and the play state of a level in progress.
#pragma once

#include "platform/audio/null_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace predators_test {

// Frames in `seconds` of game time at 60 frames a second.
constexpr int framesOf(float seconds) {
  return static_cast<int>(seconds * 60.0f + 0.5f);
}

class PredatorWorld {
 public:
  explicit PredatorWorld(const std::string& scene);
  ~PredatorWorld();
  PredatorWorld(const PredatorWorld&) = delete;
  PredatorWorld& operator=(const PredatorWorld&) = delete;

  void frames(int n);
  void seconds(float s) { frames(framesOf(s)); }
  engine::GameObject& object(const std::string& path) const;
  template <class T>
  T& component(const std::string& path) const;
  // The clip the object's animation plays, "" when none.
  std::string clip(const std::string& path) const;
  engine::Vec3 position(const std::string& path) const;
  void place(const std::string& path, engine::Vec3 position) const;
  // A bullet striking the collider object at `path`.
  void strike(const std::string& path) const;
  bool logHas(const std::string& line) const;
  audio::NullAudioBackend& audio() const;

  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

template <class T>
T& PredatorWorld::component(const std::string& path) const {
  T* c = object(path).getComponent<T>();
  if (!c) throw std::runtime_error(path + " lacks the component asked for");
  return *c;
}

// One clip played for a stretch of consecutive frames.
struct ClipRun {
  std::string clip;
  int frames;
};

// Records, frame by frame, the clip of each object given, and folds the frames into runs.
class ClipTrace {
 public:
  ClipTrace(PredatorWorld& world, std::vector<std::string> paths);
  void frames(int n);
  const std::vector<ClipRun>& runs(const std::string& path) const;

 private:
  PredatorWorld& m_world;
  std::vector<std::string> m_paths;
  std::vector<std::vector<ClipRun>> m_runs;
};

}  // namespace predators_test
