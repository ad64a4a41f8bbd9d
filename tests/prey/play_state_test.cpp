// The play state every controller reads: a game over freezes each of them where it is (only the
// ground snap and physics go on), and no walk or flight clip starts while the game is over.
#include "animals/flight/looping_bird.h"
#include "animals/flight/wandering_bird.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "tests/prey/prey_world.h"

#include <gtest/gtest.h>
#include <ostream>

namespace prey_tests {
namespace {

using level::DragonCounter;
using level::GUI_Controller;

// The controller's object and the animated model can differ: the wolf's controller sits on
// /StandingWolf while its clips and collider are on the child WolfBody. Tests therefore read the
// tag from animal, and the clip from model.
struct ControllerCase {
  const char* scene;
  const char* animal;  // the controller's object
  const char* model;   // animated, and where a bullet kills it
};

// GoogleTest finds this by argument-dependent lookup and prints the animal's path for a failing
// case instead of the struct's raw bytes.
void PrintTo(const ControllerCase& c, std::ostream* os) {
  *os << c.animal;
}

const ControllerCase kLevelControllers[] = {
    {"GroundPrey", "/RunningRabbit", "/RunningRabbit"},
    {"GroundPrey", "/GrazingRabbit", "/GrazingRabbit/GrazingRabbit"},
    {"GroundPrey", "/StandingWolf", "/StandingWolf/WolfBody"},
    {"GroundPrey", "/IdlingBoar", "/IdlingBoar"},
    {"MaulingBear", "/MaulingBear", "/MaulingBear/MaulingBear"},
    {"AmbushBear", "/AmbushBear", "/AmbushBear/AmbushBear"},
    {"LoopingBirds", "/Duck", "/Duck"},
    {"LoopingBirds", "/Eagle", "/Eagle"},
    {"WanderingBirds", "/WildDuck", "/WildDuck"},
    {"WanderingBirds", "/WildEagle", "/WildEagle"},
};

class EveryController : public testing::TestWithParam<ControllerCase> {};
INSTANTIATE_TEST_SUITE_P(InALevel, EveryController, testing::ValuesIn(kLevelControllers));

// The scene runs live for 30 frames, then the game is declared over and the state is recorded with
// no step in between. Whatever differs after the strike and 60 more frames was therefore changed
// during the game over.
TEST_P(EveryController, AGameOverFreezesItAndABodyHitThenKillsNothing) {
  const ControllerCase& c = GetParam();
  PreyWorld w(c.scene);
  level::playState(*w.world).firestatus = true;
  // Matches the MaulingBear and AmbushBear scenes, whose player is moved to z = -20 before the
  // first step. The checks at the end expect full health and no sounds.
  if (std::string(c.scene).ends_with("Bear")) {
    w.object("/Player").transform().setPosition({0.0f, 0.0f, -20.0f});
  }
  w.frames(30);
  level::playState(*w.world).gameover = true;
  const engine::Vec3 animalAt = w.position(c.animal);
  const engine::Vec3 modelAt = w.position(c.model);
  const engine::Quat facing = w.object(c.model).transform().rotation();
  const std::string clip = w.clip(c.model);
  const std::string tag = w.object(c.animal).tag();
  // The hit comes after gameover is set, so it tests that a frozen controller ignores a new
  // strike, not that it stops an earlier death.
  w.strike(c.model);
  w.frames(60);
  EXPECT_EQ(w.position(c.animal), animalAt);
  EXPECT_EQ(w.position(c.model), modelAt);
  EXPECT_EQ(w.object(c.model).transform().rotation(), facing);
  EXPECT_EQ(w.clip(c.model), clip);
  EXPECT_EQ(w.object(c.animal).tag(), tag);
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
  EXPECT_FLOAT_EQ(level::playState(*w.world).playerhealth, 100.0f);
  EXPECT_TRUE(w.sounds().empty());
}

// These are the cases whose clip must still be empty after five frames when the game was over from
// the start. Standing animals and looping birds are left out.
const ControllerCase kStartingWalkers[] = {
    {"GroundPrey", "/RunningRabbit", "/RunningRabbit"},
    {"MaulingBear", "/MaulingBear", "/MaulingBear/MaulingBear"},
    {"AmbushBear", "/AmbushBear", "/AmbushBear/AmbushBear"},
    {"WanderingBirds", "/WildDuck", "/WildDuck"},
    {"WanderingBirds", "/WildEagle", "/WildEagle"},
};

class StartingWalker : public testing::TestWithParam<ControllerCase> {};
INSTANTIATE_TEST_SUITE_P(InALevel, StartingWalker, testing::ValuesIn(kStartingWalkers));

// Here gameover is set before the first step, unlike the freeze test, where a clip already playing
// has to stay the same. An empty name means that no clip was started at all.
TEST_P(StartingWalker, StartsNoClipWhileTheGameIsOver) {
  const ControllerCase& c = GetParam();
  PreyWorld w(c.scene);
  level::playState(*w.world).gameover = true;
  w.frames(5);
  EXPECT_EQ(w.clip(c.model), "");
}

const ControllerCase kSnappers[] = {
    {"GroundPrey", "/RunningRabbit", "/RunningRabbit"},
    {"GroundPrey", "/StandingWolf", "/StandingWolf/WolfBody"},
    {"GroundPrey", "/IdlingBoar", "/IdlingBoar"},
    {"MaulingBear", "/MaulingBear", "/MaulingBear/MaulingBear"},
};

class Snapper : public testing::TestWithParam<ControllerCase> {};
INSTANTIATE_TEST_SUITE_P(InALevel, Snapper, testing::ValuesIn(kSnappers));

// The first five frames run live so the model has settled before the game ends. It is then lifted
// 1.5 above the flat ground at height 0, and a single frozen frame must bring it back down.
TEST_P(Snapper, KeepsItsModelOnTheGroundWhileTheGameIsOver) {
  const ControllerCase& c = GetParam();
  PreyWorld w(c.scene);
  w.frames(5);
  level::playState(*w.world).gameover = true;
  engine::Transform& model = w.object(c.model).transform();
  model.setPosition(model.position() + engine::Vec3(0.0f, 1.5f, 0.0f));
  w.frames(1);
  EXPECT_FLOAT_EQ(model.position().y, 0.0f);
}

// Physics is not frozen: a bird that has begun to fall goes on falling, but a frozen wandering
// bird does not count its landing.
TEST(GameOver, AFallingBirdFallsOnButAFrozenWanderingBirdCountsNothing) {
  // The two bird kinds take their turns in separate worlds, so the kill count of one can't leak
  // into the other.
  for (const auto& [scene, bird] :
       {std::pair{"LoopingBirds", "Duck"}, std::pair{"WanderingBirds", "WildDuck"}}) {
    SCOPED_TRACE(bird);
    PreyWorld w(scene);
    w.keepOnly({bird});
    const std::string path = std::string("/") + bird;
    w.frames(10);
    // The strike and one live frame come before the game over, because the bird must already be
    // falling when it is frozen; a hit taken later would be ignored.
    w.strike(path);
    w.frames(1);
    // Read after the hit's frame, so a kill counted at the hit itself is already included. The
    // final check then asks for no further kill during the 180 frozen frames, in which the bird
    // must drop more than 5.
    const int32_t counted = level::playState(*w.world).killedanimals;
    level::playState(*w.world).gameover = true;
    const float height = w.position(path).y;
    w.seconds(3.0f);
    EXPECT_LT(w.position(path).y, height - 5.0f);
    EXPECT_EQ(level::playState(*w.world).killedanimals, counted);
  }
}

}  // namespace
}  // namespace prey_tests
