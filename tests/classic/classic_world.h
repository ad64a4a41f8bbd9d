// A world on the game's own scenes and build list for the classic front end's tests: a store in
// memory, scripted input, the null audio backend's record of clips, and the last GUI pass.
#pragma once

#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "tests/store/memory_backed_store.h"

#include <memory>
#include <string>
#include <vector>

namespace classic_tests {

struct ClassicWorld {
  explicit ClassicWorld(engine::Vec2 screen = {1024.0f, 768.0f});
  void load(const std::string& scene);
  void frames(int n);
  // The screen point of a design point of a 1024 x 768 screen.
  engine::Vec2 screenPoint(engine::Vec2 design) const;
  // A touch at a screen point: it begins in the next frame and ends, clicking, in the one after;
  // both frames run.
  void click(engine::Vec2 screen);
  std::vector<std::string> playedClips() const;
  std::vector<std::string> guiLines() const;
  // Whether some line of the last GUI pass contains `text`.
  bool drew(const std::string& text) const;
  template <class C>
  C& component(const std::string& path) const {
    return *object(path).getComponent<C>();
  }
  engine::GameObject& object(const std::string& path) const;

  store_test::MemoryBackedStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

}  // namespace classic_tests
