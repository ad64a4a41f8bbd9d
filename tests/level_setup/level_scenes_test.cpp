// The level scenes as the game loads them: for every level flag, which objects end active,
// where the player stands and what the fog and the night do; and the cases where several flags, or
// none, are set.
#include "level/setup/setup_table.h"
#include "platform/shooter/first_person_controller.h"
#include "tests/level_setup/level_world.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace level_setup_tests {
namespace {

using engine::Vec3;

// Every switched object of the scene is active exactly when `active` names it.
void expectActive(const LevelWorld& w, const std::string& scene,
                  const std::vector<std::string>& active) {
  // The loop walks the scene's switched list, so a name that stands only in `active` is never
  // looked up. Both lists have to spell an object alike, case included: Level4 has "wolf1" where
  // Level6 has "Wolf1".
  for (const std::string& name : sceneNamed(scene).switched) {
    EXPECT_EQ(w.object("/" + name).activeSelf(), contains(active, name)) << scene << " /" << name;
  }
}

void expectSamePose(const engine::Transform& a, const engine::Transform& b,
                    const std::string& what) {
  const Vec3 pa = a.position();
  const Vec3 pb = b.position();
  EXPECT_NEAR(pa.x, pb.x, 1e-3f) << what;
  EXPECT_NEAR(pa.y, pb.y, 1e-3f) << what;
  EXPECT_NEAR(pa.z, pb.z, 1e-3f) << what;
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so a tolerance of 1e-4 lets the facings
  // differ by about 1.6 degrees.
  EXPECT_NEAR(std::abs(glm::dot(a.rotation(), b.rotation())), 1.0f, 1e-4f) << what;
}

class LevelRow : public testing::TestWithParam<RowCase> {};

TEST_P(LevelRow, SwitchesTheLevelsAnimalsMovesThePlayerAndSetsTheFog) {
  const RowCase& c = GetParam();
  // A second reading of the scene file that no world ever steps, kept as the reference for
  // whatever the row must leave alone.
  const auto saved = savedScene(c.scene);
  LevelWorld w;
  w.load(c.scene, {c.flag});
  w.frames(1);

  expectActive(w, c.scene, expandNames(c.active));

  const engine::Transform& player = w.object("/Player").transform();
  // An empty camera point means that the row does not move the player, so the expected pose is the
  // one in the file.
  if (std::string(c.cameraPoint).empty()) {
    expectSamePose(player, savedRoot(*saved, "Player")->transform(), "player stays in place");
  } else {
    expectSamePose(player, w.object(std::string("/") + c.cameraPoint).transform(),
                   std::string("player at ") + c.cameraPoint);
  }

  const engine::Application& app = w.world->app();
  // A night row has its `fog` field false although its fog ends up enabled, because the night
  // brings a fog colour and an ambient light of its own. Such a row therefore needs its own branch
  // and must not fall through to the saved values.
  if (c.fog) {
    EXPECT_TRUE(app.fog().enabled);
    EXPECT_EQ(app.ambientLight(), level::kFogAmbient);
  } else if (c.night) {
    EXPECT_TRUE(app.fog().enabled);
    EXPECT_EQ(app.fog().color, level::kNightFog);
    EXPECT_EQ(app.ambientLight(), level::kNightAmbient);
    EXPECT_TRUE(app.sky().night) << "the moon lights a night row";
  } else {
    // A scene file may have no fog entry at all, which counts as fog off.
    EXPECT_EQ(app.fog().enabled, saved->fog && saved->fog->enabled);
    // ASSERT rather than EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(saved->ambient);
    EXPECT_EQ(app.ambientLight(), *saved->ambient);
    ASSERT_TRUE(saved->sky) << "every level scene places its sun or moon";
    EXPECT_EQ(app.sky().night, saved->sky->night);
    EXPECT_EQ(app.sky().sun, saved->sky->sun);
  }
}

// The scene belongs in the test name because some flags serve two scenes: RabbitLevel1 has a row
// in Level5 and another in Level8, and googletest needs unique names.
INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, LevelRow, testing::ValuesIn(everyRow()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

TEST(LevelScenes, BoarLevel4InLevel4PutsThePlayerAtTheBoarsWithFiveBoarsOnly) {
  LevelWorld w;
  w.load("Level4", {"Boarlevel4"});
  // No frame has been stepped yet: the player's pose and the switched objects must be right as
  // soon as load returns.
  expectSamePose(w.object("/Player").transform(), w.object("/BoarCamPoint1").transform(), "player");
  expectActive(w, "Level4", expandNames("boar1..5"));
}

TEST(LevelScenes, DuckLevel6InLevel3TurnsTheFogOnWithTenDucksAndThePondTrees) {
  LevelWorld w;
  w.load("Level3", {"Ducklevel6"});
  EXPECT_TRUE(w.world->app().fog().enabled);
  int ducks = 0;
  for (const std::string& name : expandNames("Duck1..12"))
    ducks += w.object("/" + name).activeSelf();
  // Duck1..6 and Duck9..12 make ten; Duck7 and Duck8 stay off.
  EXPECT_EQ(ducks, 10);
  EXPECT_TRUE(w.object("/DuckTree").activeSelf());
  EXPECT_FALSE(w.object("/StagTree").activeSelf());
  for (const std::string& name : expandNames("Stag1..7"))
    EXPECT_FALSE(w.object("/" + name).activeSelf());
}

// Flags left over from an earlier selection: which row wins.
struct SeveralFlagsCase {
  const char* scene;
  std::vector<std::string> flags;
  // Empty here means that the player's pose is not checked, unlike in a RowCase, where it means
  // that the player stays put.
  const char* cameraPoint;
  const char* active;
};

void PrintTo(const SeveralFlagsCase& c, std::ostream* os) {
  *os << c.scene;
  for (const std::string& f : c.flags) *os << " " << f;
}

class SeveralFlags : public testing::TestWithParam<SeveralFlagsCase> {};

TEST_P(SeveralFlags, TheRowThatWinsDecides) {
  const SeveralFlagsCase& c = GetParam();
  LevelWorld w;
  // Every flag is in the store before the scene loads, so the setup meets them all together.
  w.load(c.scene, c.flags);
  expectActive(w, c.scene, expandNames(c.active));
  if (!std::string(c.cameraPoint).empty()) {
    expectSamePose(w.object("/Player").transform(),
                   w.object(std::string("/") + c.cameraPoint).transform(), c.cameraPoint);
  }
}

// Each case expects what the winning row gives on its own. In Level5, Staglevel3 alone would put
// the player at campoint1 with Stag1..2; with Staglevel7 also set, the result is campoint2 and
// Stag1..8. In Level4, Eaglelevel1 comes before Eaglelevel7 in one group, so four eagles are
// active and not twelve.
INSTANTIATE_TEST_SUITE_P(
    LevelScenes, SeveralFlags,
    testing::Values(
        // A later group overrides an earlier one: the boars win, every wolf is off.
        SeveralFlagsCase{"Level1", {"Wolflevel3", "Boarlevel5"}, "", "boar1..4"},
        // Within a group only the first set row counts.
        SeveralFlagsCase{"Level1", {"Wolflevel3", "Wolflevel8"}, "", "wolfnight1..2"},
        SeveralFlagsCase{"Level4",
                         {"Eaglelevel1", "Eaglelevel7"},
                         "eagle1campoint",
                         "eagle1 eagle2 eagle11 eagle12"},
        SeveralFlagsCase{"Level4", {"Wolflevel1", "Boarlevel2"}, "BoarCamPoint1", "boar1..3"},
        // Every set row applies in order: the later one wins.
        SeveralFlagsCase{"Level5", {"Staglevel3", "Staglevel7"}, "campoint2", "Stag1..8"},
        SeveralFlagsCase{"Level5", {"Staglevel7", "RabbitLevel1"}, "Rabbitcampoint", "Rabbit0..1"},
        SeveralFlagsCase{"Level6", {"Staglevel1", "Staglevel6"}, "stagcampoint", "Stag1..4"}),
    [](const testing::TestParamInfo<SeveralFlagsCase>& info) {
      std::string name = info.param.scene;
      for (const std::string& f : info.param.flags) name += "_" + f;
      return name;
    });

// Flags of the other scenes' levels, the campaign's among them, may be left over: none of them
// is a flag of this scene.
std::vector<std::string> flagsNotOf(const std::string& scene) {
  // The scene's own flags are gathered first because a flag can belong to two scenes. For Level5,
  // the Level8 row with RabbitLevel1 must be left out, or it would set up Level5's own
  // RabbitLevel1 row.
  std::vector<std::string> ofScene;
  for (const RowCase& c : everyRow()) {
    if (c.scene == scene) ofScene.push_back(c.flag);
  }
  std::vector<std::string> flags;
  for (const RowCase& c : everyRow()) {
    // A flag that two other scenes share is added twice, as Staglevel1 is for Level1; the second
    // write only sets it to 1 again.
    if (c.scene != scene && !contains(ofScene, c.flag)) flags.push_back(c.flag);
  }
  return flags;
}

class NoFlagOfTheScene : public testing::TestWithParam<LevelScene> {};

TEST_P(NoFlagOfTheScene, LeavesEveryObjectAndThePlayerAsSaved) {
  const LevelScene& scene = GetParam();
  const auto saved = savedScene(scene.name);
  LevelWorld w;
  w.load(scene.name, flagsNotOf(scene.name));
  w.frames(1);
  for (const std::string& name : scene.switched) {
    // Only root objects are found here, so each switched name has to be a root of its scene file.
    const engine::GameObject* file = savedRoot(*saved, name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(w.object("/" + name).activeSelf(), file->activeSelf()) << name;
  }
  expectSamePose(w.object("/Player").transform(), savedRoot(*saved, "Player")->transform(),
                 "player");
  EXPECT_EQ(w.world->app().fog().enabled, saved->fog && saved->fog->enabled);
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, NoFlagOfTheScene, testing::ValuesIn(levelScenes()),
                         [](const testing::TestParamInfo<LevelScene>& info) {
                           return info.param.name;
                         });

// Moving the player also turns it, and the look controller must carry on from that new facing. If
// it kept a yaw from before the move, the first drag would swing the view back.
TEST(LevelScenes, TheRigTurnsOnFromTheCameraPointsFacing) {
  LevelWorld w;
  w.load("Level4", {"Boarlevel1"});
  w.frames(1);
  const float facing = w.object("/BoarCamPoint1").transform().eulerAngles().y;
  auto* look = w.object("/Player").getComponent<shooter::FirstPersonController>();
  ASSERT_NE(look, nullptr);
  look->setLookInput({20.0f, 0.0f});  // a drag to the right
  const float turned = w.object("/Player").transform().eulerAngles().y;
  // The remainder brings the difference into -180 to 180 degrees, so a turn across north still
  // compares: from 350 to 10 the plain difference is -340, the remainder 20.
  EXPECT_NEAR(std::remainder(turned - facing, 360.0f), 20.0f * look->sensitivity, 1e-3f);
}

TEST(LevelScenes, ARestartSetsTheSameLevelUpAgain) {
  LevelWorld w;
  w.load("Level6", {"Wolflevel5"});
  w.frames(2);
  // No flag is written again, so the restarted scene has to find Wolflevel5 still at 1 in the
  // store.
  w.world->sendMessage(w.object("/Player"), "ReStartBtn");
  w.frames(2);
  EXPECT_EQ(w.world->sceneName(), "Level6");
  // Wolf5 is the gap in this row: it must be off while Wolf6 is on.
  expectActive(w, "Level6", expandNames("Wolf1..4 Wolf6"));
  expectSamePose(w.object("/Player").transform(), w.object("/WolfCamPoint").transform(), "player");
}

}  // namespace
}  // namespace level_setup_tests
