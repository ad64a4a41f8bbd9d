// A world on the fixture assets with an in-memory store, for engine tests.
#pragma once

#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "tests/engine/fixture_components.h"

#include <memory>

namespace fixtures {

struct TestWorld {
  explicit TestWorld(engine::WorldSettings settings = {}) {
    registerFixtureComponents();
    events().clear();
    settings.assetRoot = ENGINE_FIXTURE_ASSETS;
    world = std::make_unique<engine::World>(settings, store);
    world->loadBuildList();
    world->setInputBackend(&input);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

}  // namespace fixtures
