// The frame of the busiest level scene, headless: Level4 started with no level flag keeps every
// animal it holds switched on (three wolves, eight boars and twelve eagles on their patrols and
// loops), with the mission running, physics, animation and both GUI passes.
#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/store/memory_store.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BusiestLevelFrame(benchmark::State& state) {
  app::registerGameComponents();
  store::MemoryStore store;
  input::ScriptedInput input;
  engine::World world(engine::WorldSettings{}, store);
  world.loadBuildList();
  world.setInputBackend(&input);
  // A target and a countdown the run never reaches, so every frame is a frame of play.
  level::playState(world).totalanimals = 1000;
  level::playState(world).time_Limit = 100000;
  world.loadNow("Level4");
  world.step();
  world.sendMessage(*world.find("/Player"), "StartBtn");
  for (int i = 0; i < 60; ++i) world.step();
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
