// What the screen-only hunter counts as seen, on a small field built in the test: a player's
// camera looking down +Z, a stag-sized body 50 m ahead and a rock that can stand between. Each
// case changes one thing a person's eye depends on: what is in the way, where the animal stands,
// how far, the fog, the scope's glass, a kill's close-up.
#include "platform/physics/components/physics_components.h"
#include "platform/render/camera.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/store/memory_store.h"
#include "tools/screen_hunter/sight.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Field {
  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
  engine::GameObject* player = nullptr;
  render::Camera* view = nullptr;
  engine::GameObject* stag = nullptr;
  engine::GameObject* rock = nullptr;

  Field() {
    physics::registerPhysicsComponents();
    render::registerRenderComponents();
    world = std::make_unique<engine::World>(engine::WorldSettings{}, store);
    player = &world->createObject("Player");
    engine::GameObject& eye = world->createObject("camera");
    eye.transform().setParent(&player->transform());
    eye.transform().setLocalPosition({0.0f, 1.7f, 0.0f});
    eye.setTag("MainCamera");
    view = eye.addComponent<render::Camera>();

    stag = &world->createObject("Stag");
    stag->transform().setPosition({0.0f, 0.0f, 50.0f});
    auto* body = stag->addComponent<physics::BoxCollider>();
    body->center = {0.0f, 0.95f, 0.0f};
    body->size = {0.5f, 1.3f, 1.6f};
    stag->addComponent<shooter::BodyHitMarker>();

    rock = &world->createObject("Rock");
    rock->transform().setPosition({0.0f, 1.5f, 25.0f});
    rock->addComponent<physics::BoxCollider>()->size = {3.0f, 3.0f, 3.0f};
    rock->setActive(false);
    world->step();
  }

  std::vector<hunter::Seen> seen() { return hunter::whatIsSeen(*world, *player, kWidth, kHeight); }
};

struct SightCase {
  const char* name;
  std::function<void(Field&)> change;
  bool seen;
};

class Sight : public testing::TestWithParam<SightCase> {};

TEST_P(Sight, CountsAnAnimalSeenOnlyWhenTheViewShowsIt) {
  Field f;
  GetParam().change(f);
  f.world->step();
  EXPECT_EQ(f.seen().size(), GetParam().seen ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Field, Sight,
    testing::Values(SightCase{"InTheOpen", [](Field&) {}, true},
                    SightCase{"BehindARock", [](Field& f) { f.rock->setActive(true); }, false},
                    SightCase{"BehindTheCamera",
                              [](Field& f) {
                                f.stag->transform().setPosition({0.0f, 0.0f, -50.0f});
                              },
                              false},
                    SightCase{"OutOfTheViewToTheSide",
                              [](Field& f) {
                                f.stag->transform().setPosition({80.0f, 0.0f, 30.0f});
                              },
                              false},
                    // At 1.5 km the body is under 4 pixels tall.
                    SightCase{"TooFarToMakeOut",
                              [](Field& f) {
                                f.stag->transform().setPosition({0.0f, 0.0f, 1500.0f});
                              },
                              false},
                    SightCase{"InLightFog",
                              [](Field& f) {
                                f.world->app().fog() = {true, {0.5f, 0.5f, 0.5f, 1.0f}, 0.005f};
                              },
                              true},
                    SightCase{"LostInThickFog",
                              [](Field& f) {
                                f.world->app().fog() = {true, {0.5f, 0.5f, 0.5f, 1.0f}, 0.03f};
                              },
                              false},
                    // Through the scope only the round glass shows: 20 m aside at 50 m is outside
                    // it at 15 degrees, though inside the open view.
                    SightCase{"BesideTheScopesGlass",
                              [](Field& f) {
                                f.stag->transform().setPosition({12.0f, 0.0f, 50.0f});
                                f.view->fieldOfView = 15.0f;
                              },
                              false},
                    SightCase{"InTheScopesGlass", [](Field& f) { f.view->fieldOfView = 15.0f; },
                              true},
                    // A camera drawing over the player's view (a kill's close-up) hides it.
                    SightCase{"DuringACloseUp",
                              [](Field& f) {
                                engine::GameObject& closeUp = f.world->createObject("BulletCamera");
                                closeUp.transform().setParent(&f.player->transform());
                                closeUp.addComponent<render::Camera>()->depth = 1;
                              },
                              false}),
    [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

TEST(Sight, TellsWhereTheAnimalShowsHowBigAndWhetherItIsDead) {
  Field f;
  std::vector<hunter::Seen> seen = f.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].animal, f.stag);
  EXPECT_FALSE(seen[0].dead);
  // 1.3 m tall at 50 m with a 60-degree view 720 px high: about 16 px, just below the middle.
  EXPECT_NEAR(seen[0].height, 1.3f / 50.0f * 360.0f / std::tan(glm::radians(30.0f)), 0.5f);
  EXPECT_NEAR(seen[0].x, kWidth / 2.0f, 0.5f);
  EXPECT_GT(seen[0].y, kHeight / 2.0f);
  EXPECT_NEAR(seen[0].distance, 50.0f, 0.2f);

  f.stag->setTag("deadbody");
  seen = f.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].dead);
  EXPECT_TRUE(hunter::ownViewShown(*f.world, *f.player));
}

}  // namespace
