/*
 * Times the animation code on a generated model: advancing 30 animators by one frame and reading
 * their poses, parsing the model, and loading the same text with yaml-cpp alone. quadruped()
 * builds the text outside the timed loops, so the last two times compare directly.
 */
#include "platform/animation/animator.h"
#include "platform/animation/model_loader.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string quadruped() {
  std::string text =
      "parts:\n  - {name: body, shape: box, size: [1, 0.5, 0.4], position: [0, 1, 0]}\n";
  // p1 and p2 hang on the body and each later part on the one two before it (p5 on p3), which
  // makes two chains of seven.
  for (int i = 1; i < 15; ++i)
    text += "  - {name: p" + std::to_string(i) +
            ", parent: " + (i < 3 ? std::string("body") : "p" + std::to_string(i - 2)) +
            ", shape: box, size: [0.1, 0.5, 0.1], position: [0.2, -0.2, 0.1]}\n";
  text += "clips:\n";
  for (const char* clip : {"walk", "run"}) {
    text += std::string("  ") + clip + ":\n    length: 1\n    tracks:\n";
    for (int i = 1; i < 15; ++i)
      text += "      p" + std::to_string(i) +
              ": {rotation: [[0, [20, 0, 0]], [0.5, [-20, 0, 5]], [1, [20, 0, 0]]], position: [[0, "
              "[0.2, -0.2, 0.1]], [1, [0.2, -0.1, 0.1]]]}\n";
  }
  return text;
}

void BM_ThirtyAnimalsFrame(benchmark::State& state) {
  auto model = std::make_shared<anim::Model>(anim::parseModel(quadruped(), "bench.yaml"));
  std::vector<anim::Animator> animals;
  for (int i = 0; i < 30; ++i) animals.emplace_back(model);
  for (int i = 0; i < 30; ++i) {
    animals[i].play("walk");
    animals[i].update(i * 0.03f);
    // At 1/60 s per update this fade spans 6000 updates, so the odd animals keep two clips in play
    // until then.
    if (i % 2) animals[i].crossFade("run", 100.0f);
  }
  for (auto _ : state) {
    for (auto& a : animals) {
      a.update(1.0f / 60.0f);
      // 15 is the body plus p1 to p14; keep it in step with quadruped().
      for (int p = 0; p < 15; ++p) benchmark::DoNotOptimize(a.worldPose(p));
    }
  }
}
BENCHMARK(BM_ThirtyAnimalsFrame);

void BM_LoadModel(benchmark::State& state) {
  const std::string text = quadruped();
  for (auto _ : state) benchmark::DoNotOptimize(anim::parseModel(text, "bench.yaml"));
}
BENCHMARK(BM_LoadModel);
}  // namespace
BENCHMARK_MAIN();
#include <yaml-cpp/yaml.h>
namespace {
void BM_YamlOnly(benchmark::State& state) {
  const std::string text = quadruped();
  for (auto _ : state) benchmark::DoNotOptimize(YAML::Load(text));
}
BENCHMARK(BM_YamlOnly);
}  // namespace
