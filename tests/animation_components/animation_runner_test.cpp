// The headless runner sees the Animation component through its clip and field queries.
#include "app/scenario_runner.h"
#include "platform/animation/components/animation.h"
#include "platform/store/memory_store.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Plays a scene through a text script: the runner steps the world, sends operations to components
// by name and writes each printed query to out, which is compared as a whole at the end.
TEST(AnimationInTheRunner, ClipAndPartQueriesFollowTheScene) {
  anim::registerAnimationComponents();
  store::MemoryStore store;
  engine::World world(engine::WorldSettings{.assetRoot = ANIMATION_COMPONENTS_ASSETS}, store);
  input::ScriptedInput input;
  world.setInputBackend(&input);
  std::ostringstream out, err;
  app::ScenarioRunner runner(world, input, out, err);
  std::istringstream script(R"(load Herd
frames 1
print clip /Deer
print clip /Still
call /Deer Animation.CrossFade run
frames 20
expect clip /Deer == run
call /Deer Animation.Stop
print clip /Deer
print field /Deer/body/legFL ModelPart.shape
)");
  // A result of 0 means the expect line held; it adds nothing to out, so only the four print lines
  // appear there.
  EXPECT_EQ(runner.run(script), 0) << err.str();
  EXPECT_EQ(out.str(),
            "clip /Deer = walk\nclip /Still = \nclip /Deer = \n"
            "field /Deer/body/legFL ModelPart.shape = cylinder\n");
}

}  // namespace
