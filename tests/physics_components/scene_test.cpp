// The Field scene end to end: a ball falls onto the terrain, the terrain answers heights where
// rays strike it, unloading takes every body away, and broken heightmaps are reported.
#include "platform/engine/load_error.h"
#include "tests/physics_components/physics_test_world.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace {

using physics::PhysicsSystem;
using physics::Terrain;
using physics_fixtures::kPlateauHeight;
using physics_fixtures::PhysicsWorld;

// Follows one fall from the scene's load to rest, then checks what the probes on both objects
// recorded.
TEST(PhysicsScene, DroppedBallLandsOnThePlateauAndBothObjectsHearItOnce) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  Terrain* terrain = Terrain::active(*w.world);
  ASSERT_NE(terrain, nullptr);
  ASSERT_TRUE(terrain->loaded());
  // (3, -3) lies on the flat middle of the heightmap, so the height is 10 × 100 / 255, about 3.92
  // m.
  EXPECT_NEAR(terrain->heightAt(3.0f, -3.0f), kPlateauHeight, 1e-4f);

  w.frames(180);
  const engine::Vec3 ball = w.object("/Ball").transform().position();
  // At rest the ball's centre is 0.5 m above the plateau, near 4.42 m. The x and z checks show
  // that it neither rolled nor slid off its drop line.
  EXPECT_NEAR(ball.y, kPlateauHeight + 0.5f, 0.02f);
  EXPECT_NEAR(ball.x, 3.0f, 0.01f);
  EXPECT_NEAR(ball.z, -3.0f, 0.01f);

  const auto& heard = physics_fixtures::heard();
  ASSERT_EQ(heard.size(), 2u);
  // Both objects write to one shared list and either may come first, so the records are told apart
  // by receiver. Two entries in all means one for each object.
  const auto& byBall = heard[0].receiver == "/Ball" ? heard[0] : heard[1];
  const auto& byGround = heard[0].receiver == "/Ball" ? heard[1] : heard[0];
  EXPECT_EQ(byBall.other, "/Ground");
  EXPECT_EQ(byGround.receiver, "/Ground");
  EXPECT_EQ(byGround.other, "/Ball");
  // The ground rises towards the ball at the speed of a 7.6 m fall, about 12.2 m/s.
  EXPECT_NEAR(byBall.relativeVelocity.y, 12.2f, 0.3f);
  EXPECT_NEAR(byBall.relativeVelocity.x, 0.0f, 1e-3f);
  // Each side records the other's velocity relative to itself, so the two are exact opposites.
  EXPECT_EQ(byGround.relativeVelocity, -byBall.relativeVelocity);
  EXPECT_NEAR(byBall.point.x, 3.0f, 0.05f);
  EXPECT_NEAR(byBall.point.y, kPlateauHeight, 0.05f);
  EXPECT_NEAR(byBall.point.z, -3.0f, 0.05f);
}

// A plank dropped flat across the two blocks of one fence object touches both in the same step.
TEST(PhysicsScene, ALandingOnTwoCollidersOfOneObjectIsHeardOnce) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  // Its base stands on the plateau, at z = -6, well inside the flat area that runs from -10 to 10.
  engine::GameObject& fence = w.create("Fence", {0.0f, kPlateauHeight + 0.5f, -6.0f});
  // The block centres are 1.2 m apart, so the 3 m plank, reaching from -1.5 to 1.5, lies over
  // both.
  for (float x : {-0.6f, 0.6f})
    fence.addComponent<physics::BoxCollider>()->center = {x, 0.0f, 0.0f};
  fence.addComponent<physics_fixtures::CollisionProbe>();
  engine::GameObject& plank = w.create("Plank", {0.0f, kPlateauHeight + 2.0f, -6.0f});
  plank.addComponent<physics::BoxCollider>()->size = {3.0f, 0.2f, 0.5f};
  plank.addComponent<physics::Rigidbody>();
  plank.addComponent<physics_fixtures::CollisionProbe>();
  // The ball's landing would add records of its own to the shared list and spoil the count of two.
  w.object("/Ball").setActive(false);
  w.frames(60);
  // The fence top is 1 m above the plateau and the plank is 0.2 m thick, so its centre rests at
  // 1.1 m.
  EXPECT_NEAR(plank.transform().position().y, kPlateauHeight + 1.1f, 0.02f);
  const auto& heard = physics_fixtures::heard();
  ASSERT_EQ(heard.size(), 2u);
  // The order of the two records is left open; each must name the other object, and the last check
  // rules out two from the same one.
  EXPECT_EQ(heard[0].other, heard[0].receiver == "/Fence" ? "/Plank" : "/Fence");
  EXPECT_EQ(heard[1].other, heard[1].receiver == "/Fence" ? "/Plank" : "/Fence");
  EXPECT_NE(heard[0].receiver, heard[1].receiver);
}

// A terrain's position is its lowest x and z corner, not its middle: with 64 m sides, a corner at
// -32 puts the middle at 0.
struct TerrainPlace {
  const char* name;
  engine::Vec3 corner;
};

// The second place shifts each axis by a different amount, so a swapped axis or a lost offset
// cannot cancel out. The flat middle then lies around x = 12, z = -13.
const TerrainPlace kPlaces[] = {
    {"AsLoaded", {-32.0f, 0.0f, -32.0f}},
    {"MovedAfterLoading", {-20.0f, 3.5f, -45.0f}},
};

// GoogleTest uses this to name the parameter in its messages instead of dumping its bytes.
void PrintTo(const TerrainPlace& place, std::ostream* out) {
  *out << place.name;
}

class TerrainHeight : public testing::TestWithParam<TerrainPlace> {};

// A terrain placed with a sign slip, or a body that stayed behind its object, shows as rays that
// miss the answered heights by metres.
TEST_P(TerrainHeight, MatchesADownwardRayAcrossTheTerrain) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  // With the crate and the ball off, a ray can meet nothing but the ground.
  w.object("/Crate").setActive(false);
  w.object("/Ball").setActive(false);
  engine::GameObject& ground = w.object("/Ground");
  // No frame runs between this move and the rays, so the queries themselves must already see the
  // body at its new place.
  ground.transform().setPosition(GetParam().corner);
  const Terrain& terrain = *ground.getComponent<Terrain>();
  const engine::Vec3 corner = GetParam().corner;

  // A fixed seed gives the same 400 points on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> across(0.0f, 64.0f);
  for (int i = 0; i < 400; ++i) {
    const float x = corner.x + across(rng);
    const float z = corner.z + across(rng);
    // The ground spans at most 0 to 13.5 m over both places (3.5 + 10), so a ray from 40 down to
    // -40 crosses it everywhere.
    const auto hit = w.physics().linecast({x, 40.0f, z}, {x, -40.0f, z});
    ASSERT_TRUE(hit) << "no ground under " << x << ", " << z;
    EXPECT_EQ(hit->object, &ground);
    EXPECT_NEAR(hit->point.y, terrain.heightAt(x, z), 2e-3f) << "at " << x << ", " << z;
    // The y passed to sampleHeight must not matter; 123 is far above the ground and would show in
    // the result.
    EXPECT_EQ(terrain.sampleHeight({x, 123.0f, z}), terrain.heightAt(x, z));
  }
}

INSTANTIATE_TEST_SUITE_P(Places, TerrainHeight, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsScene, UnloadingTheSceneTakesItsBodiesAndKeepsTheSurvivors) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  w.frames(5);
  PhysicsSystem& physics = w.physics();
  EXPECT_EQ(physics.bodyCount(), 3u);
  engine::GameObject& keeper = w.create("Keeper", {100.0f, 0.0f, 0.0f});
  // A collider alone, with no Rigidbody, still counts as a body: the total goes from three to
  // four.
  keeper.addComponent<physics::SphereCollider>();
  w.world->dontDestroyOnLoad(keeper);
  EXPECT_EQ(physics.bodyCount(), 4u);

  w.world->loadNow("Empty");
  EXPECT_EQ(physics.bodyCount(), 1u);
  EXPECT_EQ(Terrain::active(*w.world), nullptr);
  // This line runs through the spot where the ball lay on the plateau, so a hit would mean that a
  // body outlived its scene.
  EXPECT_FALSE(physics.linecast({3.0f, 20.0f, -3.0f}, {3.0f, -20.0f, -3.0f}));
  w.frames(3);
  EXPECT_EQ(physics.raycast({100.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f)->object, &keeper);

  w.world->destroy(keeper);
  // The count is read after a frame, so the test does not depend on destroy() taking effect at
  // once.
  w.frames(1);
  EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST(PhysicsScene, AMissingHeightmapIsALoadErrorAtItsPlace) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  try {
    w.world->loadNow("MissingHeightmap");
    FAIL() << "the scene loaded";
  } catch (const engine::FileError& e) {
    // The numbers are the line and column of the asset's entry in the scene file, which the error
    // must carry along with the asset's name.
    EXPECT_NE(std::string(e.what()).find(
                  "MissingHeightmap.yaml:6:20: asset \"heightmaps/none.png\" not found"),
              std::string::npos)
        << e.what();
  }
  // A load that fails leaves the scene before it running, with its three bodies untouched.
  EXPECT_EQ(w.world->sceneName(), "Field");
  EXPECT_EQ(w.physics().bodyCount(), 3u);
}

// A scene never starts on a terrain that cannot be read; one given a bad file in code stays
// inert (BrokenTerrain below).
TEST(PhysicsScene, ACorruptHeightmapIsALoadErrorAtItsPlace) {
  PhysicsWorld w;
  try {
    w.world->loadNow("CorruptHeightmap");
    FAIL() << "loaded a scene on a corrupt heightmap";
  } catch (const engine::FileError& e) {
    const std::string message = e.what();
    // Both halves are needed: the place in the scene file here, and below it the decoder's own
    // reason.
    EXPECT_NE(message.find("CorruptHeightmap.yaml:7:20: unusable asset \"heightmaps/corrupt.png\""),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("corrupt.png': cannot decode"), std::string::npos) << message;
  }
  // No scene was loaded before this one, so a failed load must leave no active terrain and no
  // body.
  EXPECT_EQ(Terrain::active(*w.world), nullptr);
  EXPECT_EQ(w.physics().bodyCount(), 0u);
}

struct BrokenHeightmap {
  const char* name;
  const char* file;  // written into heightmaps/ by the case, "" for none
  // Null where the asset folder already holds the file, as with hills.png.
  std::function<void(const std::filesystem::path&)> write;
  engine::Vec3 size;
  const char* logged;
};

const BrokenHeightmap kBroken[] = {
    {"Corrupt", "corrupt.png", nullptr, {64, 10, 64}, "corrupt.png': cannot decode"},
    {"Truncated",
     "truncated.png",
     [](const std::filesystem::path& file) {
       physics_fixtures::writePng(file, 33, 33, [](int c, int r) { return c + r; });
       // A PNG's signature and header chunk take 33 bytes, so at 60 the size can still be read but
       // the pixel data is cut short.
       std::filesystem::resize_file(file, 60);
     },
     {64, 10, 64},
     "truncated.png': cannot decode"},
    {"OnePixel",
     "dot.png",
     [](const std::filesystem::path& file) {
       // A valid image that decodes, yet one sample has no neighbour to form a surface with.
       physics_fixtures::writePng(file, 1, 1, [](int, int) { return 9; });
     },
     {64, 10, 64},
     "dot.png': heightmap needs at least 2 x 2 samples"},
    {"ZeroExtent",
     "hills.png",
     nullptr,
     {0, 10, 64},
     "hills.png': heightmap size must be positive"},
    {"DeletedAfterValidation",
     "gone.png",
     [](const std::filesystem::path& file) {
       physics_fixtures::writePng(file, 4, 4, [](int, int) { return 1; });
       // Nothing is left at the path, so reload() fails on opening the file and not on decoding
       // it.
       std::filesystem::remove(file);
     },
     {64, 10, 64},
     "gone.png': cannot open"},
};

void PrintTo(const BrokenHeightmap& broken, std::ostream* out) {
  *out << broken.name;
}

class BrokenTerrain : public testing::TestWithParam<BrokenHeightmap> {};

TEST_P(BrokenTerrain, IsLoggedWithItsFileAndStaysInert) {
  const BrokenHeightmap& broken = GetParam();
  PhysicsWorld w;
  const std::filesystem::path file = w.root / "heightmaps" / broken.file;
  if (broken.write) broken.write(file);
  engine::GameObject& ground = w.create("Ground", {0.0f, 2.0f, 0.0f});
  auto* terrain = ground.addComponent<Terrain>();
  // Path and size are set on the component after it was added, so only the explicit reload() below
  // puts them to use.
  terrain->heightmap.path = std::string("heightmaps/") + broken.file;
  terrain->size = broken.size;
  EXPECT_FALSE(terrain->reload());
  EXPECT_TRUE(w.logHas("terrain /Ground: ")) << broken.name;
  EXPECT_TRUE(w.logHas(broken.logged)) << w.world->log().lines().back();
  // Without a heightmap the answer is the object's own height, 2. Standing the ground at 2 tells
  // this apart from a plain zero.
  EXPECT_EQ(terrain->heightAt(5.0f, 5.0f), 2.0f);
  EXPECT_EQ(w.physics().bodyCount(), 0u);
  // It stays the active terrain even though it has no body; the frames after this show that the
  // world still steps with it.
  EXPECT_EQ(Terrain::active(*w.world), terrain);
  w.frames(2);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTerrain, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsScene, AReloadedTerrainReplacesItsBody) {
  PhysicsWorld w;
  engine::GameObject& ground = w.create("Ground", {0.0f, 0.0f, 0.0f});
  auto* terrain = ground.addComponent<Terrain>();
  // No heightmap is named yet, so the first reload fails and adds no body.
  EXPECT_FALSE(terrain->reload());
  EXPECT_EQ(w.physics().bodyCount(), 0u);
  // Five columns hold 0, 60, 120, 180 and 240. Over 8 m they stand 2 m apart, so x = 4 falls
  // exactly on the third.
  physics_fixtures::writePng(w.root / "heightmaps/ramp.png", 5, 5,
                             [](int c, int) { return c * 60; });
  terrain->heightmap.path = "heightmaps/ramp.png";
  // A height of 2.55 m makes each step in sample value worth 1 cm.
  terrain->size = {8.0f, 2.55f, 8.0f};
  ASSERT_TRUE(terrain->reload());
  EXPECT_EQ(w.physics().bodyCount(), 1u);
  const auto hit = w.physics().raycast({4.0f, 10.0f, 4.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.2f, 1e-3f);  // halfway up the ramp: sample 120 of 255 × 2.55 m
  EXPECT_NEAR(terrain->heightAt(4.0f, 4.0f), 1.2f, 1e-4f);
}

}  // namespace
