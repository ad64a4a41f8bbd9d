// The frame in which many waiting routines end at once: a pause during a won level's 2 s wait
// piles up a new wait every frame (7,200 a minute), and all of them end in the first frames
// after the resume.
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <benchmark/benchmark.h>

namespace {

class Waiter : public engine::ComponentOf<Waiter> {
 public:
  static void describe(engine::Binding<Waiter>& b) { b.name("BenchWaiter"); }
  engine::Routine wait() {
    co_await engine::WaitForSeconds{2.0f};
    ++finished;
  }
  long long finished = 0;
};

void BM_ManyWaitsEndInOneFrame(benchmark::State& state) {
  store::MemoryStore store;
  engine::World world(engine::WorldSettings{}, store);
  auto* w = world.createObject("Counter").addComponent<Waiter>();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) w->startRoutine(w->wait());
    for (int i = 0; i < 119; ++i) world.step();
    state.ResumeTiming();
    world.step();  // every wait ends here
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyWaitsEndInOneFrame)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
