/*
 * Times ray casts against a world holding a generated height field and 30 boxes. Each benchmark
 * builds its own Level before the timed loop, so set-up stays out of the measurement. A shot
 * counter varies the rays in a fixed, repeating pattern, which needs no random numbers.
 */
#include "platform/physics/heightmap.h"
#include "platform/physics/world.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A 257 x 257 rolling terrain, 512 m square, with 30 boxes standing on it, as in a hunting level.
struct Level {
  Level() {
    constexpr int kSide = 257;
    std::vector<float> samples;
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) {
        // The waves keep every sample between 0.2 and 0.8: 0.5, plus or minus 0.25 and 0.05.
        samples.push_back(0.5f + 0.25f * std::sin(c * 0.05f) * std::cos(r * 0.07f) +
                          0.05f * std::sin(c * 0.9f + r * 0.4f));
      }
    }
    terrain = std::make_shared<physics::Heightmap>(
        kSide, kSide, samples, physics::HeightmapPlacement{{512.0f, 512.0f}, 40.0f, {}});
    world.addBody({.shape = physics::HeightfieldShape{terrain}});
    for (int i = 0; i < 30; ++i) {
      // Six boxes to a row: i = 8 is column 2 of row 1, so x = 70 and z = 130.
      const float x = 40.0f + 15.0f * static_cast<float>(i % 6);
      const float z = 60.0f + 70.0f * static_cast<float>(i / 6);
      world.addBody({.shape = physics::BoxShape{{0.5f, 1.0f, 0.5f}},
                     .position = {x, terrain->heightAt(x, z) + 1.0f, z}});
    }
  }

  std::shared_ptr<physics::Heightmap> terrain;
  physics::World world;
};

// A shot from a hillside across the valley: 300 m, about 8 degrees down, over many cells.
void BM_ObliqueRayOverTerrain(benchmark::State& state) {
  Level level;
  const glm::vec3 from{20.0f, level.terrain->heightAt(20.0f, 20.0f) + 1.7f, 20.0f};
  const glm::vec3 direction{0.7f, -0.14f, 0.7f};
  int hits = 0;
  int shot = 0;
  for (auto _ : state) {
    const float spread = 0.002f * static_cast<float>(shot++ % 100);
    const auto hit =
        level.world.raycast(from, direction + glm::vec3(spread, 0.0f, -spread), 300.0f);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  // kAvgIterations divides the hits by the iteration count, giving a fraction from 0 to 1.
  state.counters["hit rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ObliqueRayOverTerrain);

// Straight down, as for placing an animal's feet.
void BM_DownwardRayOverTerrain(benchmark::State& state) {
  Level level;
  int shot = 0;
  for (auto _ : state) {
    // Neither 37 nor 53 shares a factor with 490, so each coordinate visits 490 values before
    // repeating; shot 14 gives x = 38, z = 262.
    const float x = 10.0f + static_cast<float>(shot * 37 % 490);
    const float z = 10.0f + static_cast<float>(shot * 53 % 490);
    ++shot;
    benchmark::DoNotOptimize(level.world.raycast({x, 100.0f, z}, {x, -10.0f, z}));
  }
}
BENCHMARK(BM_DownwardRayOverTerrain);

}  // namespace

BENCHMARK_MAIN();
