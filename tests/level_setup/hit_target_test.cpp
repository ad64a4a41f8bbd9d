// The interim animals on the real level scenes: one hit kills, each kill counts once, a stag
// counts a head shot and a body shot apart, and the dead fall on their side onto the ground.
#include "animals/hit_target.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/load_error.h"
#include "platform/physics/components/physics_components.h"
#include "platform/shooter/strike.h"
#include "tests/level_setup/level_world.h"

#include <cmath>
#include <gtest/gtest.h>

namespace level_setup_tests {
namespace {

using level::DragonCounter;

struct Kills {
  int32_t others;
  int32_t headShots;
  int32_t bodyShots;
  bool operator==(const Kills&) const = default;
};

Kills kills() {
  return {DragonCounter::killedanimals, DragonCounter::headshoots, DragonCounter::bodyshoots};
}

void PrintTo(const Kills& k, std::ostream* os) {
  *os << "{others " << k.others << ", head " << k.headShots << ", body " << k.bodyShots << "}";
}

class HitTargets : public testing::Test {
 protected:
  void SetUp() override {
    // A target no test reaches, so no mission ends while a test runs.
    DragonCounter::totalanimals = 50;
    level::GUI_Controller::time_Limit = 600;
  }
  void strike(const std::string& path) { shooter::strike(w.object(path), shooter::Strike{}); }
  animals::HitTarget& target(const std::string& path) {
    return *w.object(path).getComponent<animals::HitTarget>();
  }
  LevelWorld w;
};

TEST_F(HitTargets, ABodyHitKillsTheAnimalOfThatNameOnceAndNoOther) {
  w.load("Level4", {"Wolflevel2"});
  w.startMission();
  strike("/wolf2");
  w.frames(1);
  EXPECT_EQ(kills(), (Kills{1, 0, 0}));
  EXPECT_FALSE(target("/wolf2").alive());
  EXPECT_TRUE(target("/wolf1").alive());
  EXPECT_TRUE(target("/wolf3").alive());
  EXPECT_EQ(w.object("/wolf2").tag(), "deadbody");
  EXPECT_FALSE(w.object("/wolf2").getComponent<physics::BoxCollider>()->enabled());

  w.frames(120);  // the last body-hit name keeps its value
  EXPECT_EQ(kills(), (Kills{1, 0, 0}));

  strike("/wolf3");
  w.frames(1);
  EXPECT_EQ(kills(), (Kills{2, 0, 0}));
}

TEST_F(HitTargets, NothingDiesBeforeTheMissionRunsAndTheHitCountsOnceItDoes) {
  w.load("Level4", {"Boarlevel1"});
  w.frames(1);
  strike("/boar1");
  w.frames(30);
  EXPECT_EQ(kills(), (Kills{0, 0, 0}));
  EXPECT_TRUE(target("/boar1").alive());

  w.startMission();
  EXPECT_EQ(kills(), (Kills{1, 0, 0}));
  EXPECT_FALSE(target("/boar1").alive());
}

TEST_F(HitTargets, AStagCountsAHeadShotAndABodyShotApartAndEachOnce) {
  w.load("Level6", {"Staglevel6"});
  w.startMission();
  strike("/Stag1/Head");
  w.frames(1);
  EXPECT_EQ(kills(), (Kills{0, 1, 0}));

  strike("/Stag2");
  w.frames(1);
  EXPECT_EQ(kills(), (Kills{0, 1, 1}));

  // Both markers of one stag struck in one frame: one kill, by the head shot.
  strike("/Stag3");
  strike("/Stag3/Head");
  w.frames(60);
  EXPECT_EQ(kills(), (Kills{0, 2, 1}));
  EXPECT_TRUE(target("/Stag4").alive());
  EXPECT_EQ(w.object("/Stag3").tag(), "deadbody");
  EXPECT_FALSE(w.object("/Stag3/Head").getComponent<physics::BoxCollider>()->enabled());
}

TEST_F(HitTargets, AHeadShotKillsNoAnimalThatWatchesTheLastBodyHit) {
  w.load("Level6");  // no level flag: the stags and the wolves all stay as saved, active
  w.startMission();
  strike("/Stag1/Head");
  w.frames(10);
  EXPECT_EQ(kills(), (Kills{0, 1, 0}));
  for (const std::string& wolf : expandNames("Wolf1..6")) EXPECT_TRUE(target("/" + wolf).alive());
}

// Lying on its side: its up axis is level and its body rests half its width above the ground.
void expectLyingOnTheGround(const LevelWorld& w, const std::string& path, float halfWidth) {
  engine::GameObject& animal = w.object(path);
  const engine::Vec3 up = animal.transform().up();
  EXPECT_NEAR(up.y, 0.0f, 1e-3f) << path;
  const engine::Vec3 p = animal.transform().position();
  const float ground = physics::Terrain::active(*w.world)->heightAt(p.x, p.z);
  EXPECT_NEAR(p.y, ground + halfWidth, 0.02f) << path;
}

TEST_F(HitTargets, TheDeadFallOnTheirSideAndBirdsDropToTheGround) {
  w.load("Level2", {"Eaglelevel8"});
  w.startMission();
  const engine::Vec3 before = w.object("/Eagle3").transform().position();
  strike("/Eagle3");
  w.frames(5 * 60);
  const engine::Vec3 after = w.object("/Eagle3").transform().position();
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(after.z, before.z);
  expectLyingOnTheGround(w, "/Eagle3", 1.0f);
  EXPECT_EQ(kills(), (Kills{1, 0, 0}));

  LevelWorld stags;
  stags.load("Level5", {"Staglevel3"});
  stags.startMission();
  shooter::strike(stags.object("/Stag1"), shooter::Strike{});
  stags.frames(60);
  expectLyingOnTheGround(stags, "/Stag1", 0.25f);
}

// Muzzle speed of the starting rifle's bullets ("Gun" 1: 300 N s on a 0.5 kg bullet), m/s.
constexpr float kMuzzleSpeed = 600.0f;

// Turns the rig so that its camera looks at `target`, held over by the bullet's drop on the way,
// as a hunter's drag would.
void aimAt(LevelWorld& w, engine::Vec3 target) {
  engine::GameObject& player = w.object("/Player");
  engine::Transform& camera = w.object("/Player/camera").transform();
  const float flight = glm::length(target - camera.position()) / kMuzzleSpeed;
  target.y += 0.5f * 9.81f * flight * flight;
  const engine::Vec3 d = glm::normalize(target - camera.position());
  player.transform().setRotation(
      engine::angleAxis(glm::degrees(std::atan2(d.x, d.z)), engine::kUp));
  camera.setLocalRotation(engine::angleAxis(glm::degrees(std::asin(-d.y)), engine::kRight));
}

engine::Vec3 colliderCentre(const LevelWorld& w, const std::string& path) {
  engine::GameObject& o = w.object(path);
  return o.transform().transformPoint(o.getComponent<physics::BoxCollider>()->center);
}

TEST_F(HitTargets, ARifleShotFromTheCameraPointKillsTheStagItAimsAt) {
  w.store.setInt("PlayerGuns", 1);  // the starting rifle, one shot per bolt
  w.store.setInt("Gun", 1);
  w.load("Level5", {"Staglevel3"});
  w.startMission();
  aimAt(w, colliderCentre(w, "/Stag1"));
  w.world->sendMessage(w.object("/Player"), "Shoot");
  w.frames(30);
  EXPECT_EQ(kills(), (Kills{0, 0, 1}));
  EXPECT_FALSE(target("/Stag1").alive());

  w.frames(120);  // the bolt cycles
  aimAt(w, colliderCentre(w, "/Stag2/Head"));
  w.world->sendMessage(w.object("/Player"), "Shoot");
  w.frames(30);
  EXPECT_EQ(kills(), (Kills{0, 1, 1}));
  EXPECT_FALSE(target("/Stag2").alive());
}

TEST(HitTargetKind, AnUnknownKindIsALoadErrorAtItsPlace) {
  LevelWorld w;
  engine::SceneLoader loader(w.world->assets(), engine::ComponentRegistry::global(),
                             w.world->templates());
  const std::string text =
      "objects:\n"
      "  - name: Stag1\n"
      "    components:\n"
      "      - {type: HitTarget, kind: stagg}\n";
  try {
    loader.parseScene(text, "broken.yaml", "Broken");
    FAIL() << "a scene with an unknown animal kind loaded";
  } catch (const engine::FileError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("broken.yaml:4:"), std::string::npos) << message;
    EXPECT_NE(message.find("unknown animal kind \"stagg\""), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace level_setup_tests
