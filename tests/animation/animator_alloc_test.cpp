/*
 * Replaces the global allocation functions with malloc-backed ones that can count, and uses them
 * to check that a running Animator allocates nothing. The test builds its model and animator
 * first, then switches counting on for 240 frames of playing, cross-fading, updating and reading
 * poses. Counting goes off again before the results are checked.
 */
#include "platform/animation/animator.h"
#include "platform/animation/model_loader.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <new>

// Counts every allocation in this test executable while `counting` is set.
namespace {
bool counting = false;
int allocations = 0;
}  // namespace

// The default array and nothrow forms of new call this one, so they are counted too.
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like a failure here; asking for one byte avoids
  // that.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace anim {
namespace {

constexpr const char* kQuadruped = R"(
parts:
  - {name: body, shape: box, size: [1, 0.5, 0.4], position: [0, 1, 0]}
  - {name: head, parent: body, shape: ellipsoid, size: [0.3, 0.3, 0.3], position: [0.6, 0.2, 0]}
  - {name: legFL, parent: body, shape: cylinder, size: [0.1, 0.5, 0.1], position: [0.4, -0.2, 0.2]}
  - {name: legFR, parent: body, shape: cylinder, size: [0.1, 0.5, 0.1], position: [0.4, -0.2, -0.2]}
  - {name: legBL, parent: body, shape: cylinder, size: [0.1, 0.5, 0.1], position: [-0.4, -0.2, 0.2]}
  - {name: legBR, parent: body, shape: cylinder, size: [0.1, 0.5, 0.1], position: [-0.4, -0.2, -0.2]}
clips:
  walk:
    length: 1
    tracks:
      legFL: {rotation: [[0, [20, 0, 0]], [0.5, [-20, 0, 0]], [1, [20, 0, 0]]]}
      legBR: {rotation: [[0, [20, 0, 0]], [0.5, [-20, 0, 0]], [1, [20, 0, 0]]]}
      body: {position: [[0, [0, 1, 0]], [0.5, [0, 1.05, 0]], [1, [0, 1, 0]]]}
  run:
    length: 0.5
    tracks:
      legFR: {rotation: [[0, [40, 0, 0]], [0.25, [-40, 0, 0]], [0.5, [40, 0, 0]]]}
  death:
    length: 1
    wrap: once
    tracks:
      body: {rotation: [[0, [0, 0, 0]], [1, [0, 0, 90]]], scale: [[0, 1], [1, 0.9]]}
)";

TEST(AnimatorAllocations, UpdateAndPosesDoNotAllocate) {
  auto model = std::make_shared<Model>(parseModel(kQuadruped, "quadruped.yaml"));
  Animator animator(model);
  const int parts = model->rig.size();
  float checksum = 0.0f;

  counting = true;
  // At 1/60 s a frame this is 2 s of walk, 1.33 s of run and 0.67 s of death, so the one-second
  // death clip is still playing at the end.
  for (int frame = 0; frame < 240; ++frame) {
    if (frame < 120) {
      animator.play("walk");
    } else if (frame < 200) {
      animator.crossFade("run", 0.3f);
    } else {
      animator.crossFade("death", 0.2f);
    }
    animator.update(1.0f / 60.0f);
    for (int p = 0; p < parts; ++p) checksum += animator.worldPose(p)[3].y;
    checksum += animator.currentClip().size() + (animator.isPlaying("death") ? 1.0f : 0.0f);
  }
  // Off before the checks, because GoogleTest may allocate inside them.
  counting = false;

  EXPECT_EQ(allocations, 0);
  EXPECT_GT(checksum, 0.0f);
}

}  // namespace
}  // namespace anim
