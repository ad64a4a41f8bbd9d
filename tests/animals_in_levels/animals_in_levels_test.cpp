// Every level of the game with its real animals, run headless from its Start: each animal it
// switches on moves, keeps to the ground (birds above it) and can be shot from where the player
// stands. The standing kinds (the grazing rabbit, the standing wolf and the idling boar) keep
// their place; every other animal moves.
#include "animals/ground/ground_prey.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/physics/components/physics_components.h"
#include "tests/animals_in_levels/level_animals.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace animals_in_levels_tests {
namespace {

using engine::Vec3;
using level::DragonCounter;

constexpr int kSampleFrames = 15;     // a quarter second between looks
constexpr int kSamples = 60;          // fifteen seconds of play
constexpr float kMoved = 1.0f;        // metres from the start that count as moving
constexpr float kOnTheGround = 0.5f;  // metres between the feet and the terrain

struct Track {
  Vec3 start{0.0f};
  float farthest = 0.0f;                                  // metres from the start
  float worstGround = 0.0f;                               // ground kinds: worst |feet - terrain|
  float lowest = std::numeric_limits<float>::infinity();  // birds: least height over the terrain
  bool hittable = false;
  bool stands = false;  // a standing kind
};

// A target and a countdown no sample reaches, so the mission runs throughout.
void longMission(LevelWorld& w) {
  level::playState(*w.world).totalanimals = 50;
  level::playState(*w.world).time_Limit = 600;
}

class AnimalsInLevel : public testing::TestWithParam<RowCase> {};

TEST_P(AnimalsInLevel, MoveKeepToTheGroundAndCanBeShotFromThePlayer) {
  const RowCase& row = GetParam();
  LevelWorld w;
  longMission(w);
  w.load(row.scene, {row.flag});
  w.startMission();
  ASSERT_FALSE(level::playState(*w.world).gameover);
  const physics::Terrain* terrain = physics::Terrain::active(*w.world);
  ASSERT_NE(terrain, nullptr);

  const std::vector<std::string> names = animalsOf(w, row);
  ASSERT_FALSE(names.empty());
  std::map<std::string, Track> tracks;
  for (const std::string& name : names) {
    tracks[name].start = w.object("/" + name).transform().position();
    tracks[name].stands = w.object("/" + name).getComponent<animals::GroundPrey>() != nullptr;
  }

  const Vec3 eye = eyeOf(w);
  for (int sample = 0; sample < kSamples; ++sample) {
    w.frames(kSampleFrames);
    for (const std::string& name : names) {
      engine::GameObject& animal = w.object("/" + name);
      Track& t = tracks[name];
      const Vec3 feet = animal.transform().position();
      const float overGround = feet.y - terrain->heightAt(feet.x, feet.z);
      t.farthest = std::max(t.farthest, glm::length(feet - t.start));
      if (isBird(name)) {
        t.lowest = std::min(t.lowest, overGround);
      } else {
        t.worstGround = std::max(t.worstGround, std::abs(overGround));
      }
      if (!t.hittable) t.hittable = hittableFrom(w, eye, animal);
    }
  }

  for (const auto& [name, t] : tracks) {
    if (t.stands) {
      EXPECT_LT(t.farthest, kMoved) << name << " of a standing kind moved";
    } else {
      EXPECT_GT(t.farthest, kMoved) << name << " stood still";
    }
    if (isBird(name)) {
      EXPECT_GT(t.lowest, 0.0f) << name << " flew into the ground";
    } else {
      EXPECT_LE(t.worstGround, kOnTheGround) << name << " left the ground";
    }
    EXPECT_TRUE(t.hittable) << name << " was never in the line of fire";
  }
  EXPECT_EQ(level::playState(*w.world).killedanimals + level::playState(*w.world).headshoots +
                level::playState(*w.world).bodyshoots,
            0)
      << "an animal died without a shot";
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, AnimalsInLevel,
                         testing::ValuesIn(level_setup_tests::everyRow()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

Vec3 colliderCentre(const LevelWorld& w, const std::string& path) {
  engine::GameObject& o = w.object(path);
  return o.transform().transformPoint(o.getComponent<physics::BoxCollider>()->center);
}

TEST(RifleShots, FromTheCameraPointABodyShotAndAHeadShotKillTheStagsAimedAt) {
  LevelWorld w;
  longMission(w);
  w.store.setInt("PlayerGuns", 1);  // the starting rifle, one shot per bolt
  w.store.setInt("Gun", 1);
  w.load("Level5", {"Staglevel3"});
  w.startMission();
  aimAt(w, colliderCentre(w, "/Stag1"));
  w.world->sendMessage(w.object("/Player"), "Shoot");
  w.frames(30);
  EXPECT_EQ(level::playState(*w.world).bodyshoots, 1);
  EXPECT_EQ(level::playState(*w.world).headshoots, 0);
  EXPECT_EQ(w.object("/Stag1").tag(), "deadbody");

  w.frames(120);  // the bolt cycles; the shot froze the herd
  aimAt(w, colliderCentre(w, "/Stag2/Stag2"));
  w.world->sendMessage(w.object("/Player"), "Shoot");
  w.frames(30);
  EXPECT_EQ(level::playState(*w.world).bodyshoots, 1);
  EXPECT_EQ(level::playState(*w.world).headshoots, 1);
  EXPECT_EQ(w.object("/Stag2").tag(), "deadbody");
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0) << "stags count by the kind of shot alone";
}

}  // namespace
}  // namespace animals_in_levels_tests
