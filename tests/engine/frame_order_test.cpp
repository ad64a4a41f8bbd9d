/*
 * Pins the order of work inside a frame: a requested load, start hooks, updates, destruction, the
 * physics step, the GUI pass and rendering. Each test builds its own world, acts on it, steps
 * whole frames and compares what comes out, mostly through the shared event log. That log is
 * cleared before the part under test, so that wake-up entries from the setup don't mix in. The
 * closing tests cover pointer hooks and the placement of a screen picture.
 */
#include "platform/ui/screen_picture.h"
#include "tests/engine/test_world.h"

#include <gtest/gtest.h>

namespace {

using fixtures::events;
using fixtures::Probe;
using fixtures::TestWorld;
using Events = std::vector<std::string>;

// Records the frame's phases around the probes: updates, the physics step and the GUI pass.
class PhaseSystem : public engine::System {
 public:
  // Writes to the same log as the probes, so the system's place among their hooks shows in one
  // list.
  void step(float) override { events().push_back("physics"); }
  void render() override { events().push_back("render"); }
};

TEST(FrameOrder, LoadWakesActiveObjectsThenStartUpdateSystemsGuiRunInOrder) {
  TestWorld t;
  t.world->loadNow("Basic");
  // Awake and enable in scene order; the inactive object stays asleep.
  EXPECT_EQ(events(), (Events{"A:awake", "A:enable", "A1:awake", "A1:enable", "B:awake", "B:enable",
                              "B1:awake", "B1:enable", "FromTemplate:awake", "FromTemplate:enable",
                              "Child:awake", "Child:enable"}));
  events().clear();
  t.world->addSystem(std::make_unique<PhaseSystem>());
  // Only A and B log their frames; the other probes appear through their start hooks alone, which
  // keeps the expected list short.
  for (auto* name : {"/A", "/B"}) t.world->find(name)->getComponent<Probe>()->recordFrames = true;
  // Two frames are needed to show that start runs once: the second repeats the rest without it.
  t.frames(2);
  EXPECT_EQ(events(),
            (Events{"A:start", "A1:start", "B:start", "B1:start", "FromTemplate:start",
                    "Child:start", "A:update", "B:update", "physics", "A:gui", "B:gui", "render",
                    "A:update", "B:update", "physics", "A:gui", "B:gui", "render"}));
}

TEST(FrameOrder, ActivationRunsHooksOnceAndStartWaitsForTheNextFrame) {
  TestWorld t;
  t.world->loadNow("Basic");
  t.frames(1);
  events().clear();
  engine::GameObject& hidden = *t.world->find("Hidden");
  hidden.setActive(true);
  // Already active, so this second call must add nothing to the log.
  hidden.setActive(true);
  EXPECT_EQ(events(), (Events{"Hidden:awake", "Hidden:enable"}));
  t.frames(1);
  EXPECT_EQ(events().back(), "Hidden:start");
  events().clear();
  t.world->find("A")->setActive(false);
  // Disabling goes from parent to child, the reverse of the order in which destruction takes them.
  EXPECT_EQ(events(), (Events{"A:disable", "A1:disable"}));
}

TEST(FrameOrder, DestroyHappensAfterUpdatesAndDelayedDestroyWaitsScaledTime) {
  TestWorld t;
  t.world->loadNow("Basic");
  t.frames(1);
  events().clear();
  engine::GameObject* b = t.world->find("B");
  b->getComponent<Probe>()->recordFrames = true;
  t.world->destroy(*b);
  // destroy() without a delay only marks the object; it can be found, and still gets its update,
  // until the next frame removes it.
  EXPECT_NE(t.world->find("B"), nullptr);
  t.frames(1);
  EXPECT_EQ(events(), (Events{"B:update", "B1:disable", "B1:destroy", "B:disable", "B:destroy"}));
  EXPECT_EQ(t.world->find("B"), nullptr);

  engine::GameObject* a = t.world->find("A");
  t.world->destroy(*a, 1.0f);
  t.world->setTimeScale(0.0f);
  // At a sixtieth of a second per frame this is two seconds of real time, twice the delay, yet
  // none of it counts at scale zero.
  t.frames(120);
  EXPECT_NE(t.world->find("A"), nullptr);
  t.world->setTimeScale(1.0f);
  t.frames(60);
  EXPECT_EQ(t.world->find("A"), nullptr);
}

TEST(FrameOrder, RequestedLoadAppliesAtTheStartOfTheNextFrameAndSurvivorsStay) {
  TestWorld t;
  t.world->loadNow("Basic");
  engine::GameObject& keeper = t.world->createObject("Keeper");
  keeper.addComponent<Probe>();
  t.world->dontDestroyOnLoad(keeper);
  // Index 2 is "Second" in the build list. The call only notes the request, so the name stays
  // "Basic" until a frame begins.
  t.world->requestLoad(2);
  EXPECT_EQ(t.world->sceneName(), "Basic");
  events().clear();
  t.frames(1);
  EXPECT_EQ(t.world->sceneName(), "Second");
  EXPECT_EQ(t.world->buildIndex(), 2);
  EXPECT_EQ(t.world->find("A"), nullptr);
  EXPECT_NE(t.world->find("Keeper"), nullptr);
  EXPECT_NE(t.world->find("Only"), nullptr);
  EXPECT_FALSE(t.world->app().fog().enabled);  // the new scene has no fog
  // Old objects go before the new ones wake and start.
  EXPECT_EQ(events().front(), "A1:disable");
  // The new scene is loaded, woken and started within the one frame, with its start hook as the
  // last entry.
  EXPECT_EQ(events().back(), "Only:start");
}

TEST(FrameOrder, ObjectCreatedDuringTheFrameStartsInTheNextOne) {
  TestWorld t;
  t.frames(1);
  events().clear();
  // Awake and enable run inside this call, before it returns; start is left to the next frame.
  engine::GameObject& o = t.world->instantiate("prefabs/probe.yaml", engine::Vec3(5, 0, 0));
  EXPECT_EQ(events(),
            (Events{"ProbeTemplate:awake", "ProbeTemplate:enable", "Child:awake", "Child:enable"}));
  EXPECT_EQ(o.transform().position(), engine::Vec3(5, 0, 0));
  // The template's own reference leads to the child of this new copy.
  EXPECT_EQ(o.getComponent<Probe>()->target.get(), t.world->find("ProbeTemplate/Child"));
  t.frames(1);
  EXPECT_EQ(events().back(), "Child:start");
}

TEST(FrameOrder, TimeAdvancesByTheFixedStepAndTagsFindTheFirstActiveObject) {
  engine::WorldSettings s;
  s.fixedDeltaTime = 0.02f;
  TestWorld t(s);
  t.world->loadNow("Basic");
  // 50 frames of 0.02 s make 1.0 s, on both clocks because the time scale is left at one.
  t.frames(50);
  EXPECT_NEAR(t.world->realtime(), 1.0, 1e-6);
  EXPECT_NEAR(t.world->time(), 1.0, 1e-6);
  EXPECT_EQ(t.world->findWithTag("Hunter"), t.world->find("A"));
  t.world->find("A")->setActive(false);
  // Both carry the tag, but an inactive object is skipped, so the search moves on from A to B.
  EXPECT_EQ(t.world->findWithTag("Hunter"), t.world->find("B"));
  EXPECT_EQ(t.world->findAllWithTag("Hunter").size(), 1u);
  EXPECT_EQ(t.world->findWithTag("Nobody"), nullptr);
}

TEST(PointerHooks, EnterLeaveAndPressReachEveryComponentOfAPicture) {
  TestWorld t;
  auto& o = t.world->createObject("Fire");
  auto* picture = o.addComponent<ui::ScreenPicture>();
  // Covers 100 to 150 on both axes, so the pointer at 120, 120 is inside and at 10, 10 outside.
  picture->pixelInset = {100, 100, 50, 50};
  o.addComponent<Probe>();
  // Lets the probe wake and start first, so that the log holds pointer hooks alone once cleared.
  t.frames(1);
  events().clear();
  t.input.pointer({120, 120});
  t.frames(1);
  t.input.mouseDown();
  t.frames(1);
  t.input.pointer({10, 10});
  t.frames(1);
  EXPECT_EQ(events(), (Events{"Fire:enter", "Fire:press", "Fire:exit"}));
}

TEST(ScreenPicture, AnAnchoredPictureKeepsItsCornerWhenTheWindowChangesSize) {
  TestWorld t;
  auto& o = t.world->createObject("Zoom");
  o.transform().setPosition({1, 1, 0});
  auto* picture = o.addComponent<ui::ScreenPicture>();
  // The rectangle is the screen size times the object's position plus this inset: on 1024 by 768,
  // x is 1024 - 120 = 904 and y is 768 - 270 = 498.
  picture->pixelInset = {-120, -270, 100, 100};
  struct Case {
    engine::Vec2 screen;
    gui::Rect expected;
  };
  for (const Case& c :
       {Case{{1024, 768}, {904, 498, 100, 100}}, Case{{1280, 720}, {1160, 450, 100, 100}},
        Case{{640, 360}, {520, 90, 100, 100}}}) {
    // The same picture is resized between cases, so a rectangle remembered from the previous size
    // would fail.
    t.world->app().setScreenSize(c.screen);
    const gui::Rect r = picture->screenRect();
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}),
              (std::vector<float>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
        << c.screen.x << "x" << c.screen.y;
    EXPECT_TRUE(picture->hitTest({c.expected.x + 50, c.expected.y + 50}));
    // One pixel left of the edge must miss.
    EXPECT_FALSE(picture->hitTest({c.expected.x - 1, c.expected.y + 50}));
  }
}

}  // namespace
