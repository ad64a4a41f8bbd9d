/*
 * Drives gui::Context through scripted frames of mouse and touch input and checks which buttons
 * fire and how they look. Each frame is one beginPass, the button calls and endPass, and button()
 * itself returns whether it was clicked. A press belongs to the button it began on and is carried
 * in the Context from frame to frame, so a script runs all its frames on one Context and a new
 * script starts with a new one. The same ownership rule is then tried with overlapping, identical,
 * moved and scaled buttons.
 */
#include "platform/gui/context.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gui {
namespace {

// Two buttons side by side, drawn every frame in this order; screen pixels, identity matrix.
constexpr Rect kButtonA{100, 100, 200, 100};
constexpr Rect kButtonB{400, 100, 200, 100};
constexpr glm::vec2 kInA{150, 150};
constexpr glm::vec2 kInB{450, 150};
constexpr glm::vec2 kOutside{50, 50};

// The flags after the position say, in order, whether the pointer is down when the frame ends,
// went down during it, and went up during it.
PointerInput idle(glm::vec2 at) {
  return {at, false, false, false};
}
PointerInput press(glm::vec2 at) {
  return {at, true, true, false};
}
PointerInput hold(glm::vec2 at) {
  return {at, true, false, false};
}
PointerInput release(glm::vec2 at) {
  return {at, false, false, true};
}
// Down and up both fall inside this frame, so the pointer is no longer held at its end.
PointerInput click(glm::vec2 at) {
  return {at, false, true, true};
}

TouchInput touch(int id, TouchInput::Phase phase, glm::vec2 at) {
  return {id, phase, at};
}

// The default for touches lets a mouse script give the pointer alone.
struct Frame {
  PointerInput pointer;
  std::vector<TouchInput> touches = {};
};

// Runs one frame of the two-button screen; returns the names of the buttons that fired.
std::string runFrame(Context& gui, const Frame& frame) {
  // Both buttons are drawn in every frame, even after A has fired, so that two of them can fire in
  // one frame and give "AB".
  gui.beginPass({frame.pointer, frame.touches, {1024, 728}});
  std::string fired;
  if (gui.button(kButtonA, "A")) fired += "A";
  if (gui.button(kButtonB, "B")) fired += "B";
  gui.endPass();
  return fired;
}

struct Script {
  const char* name;
  std::vector<Frame> frames;
  std::vector<std::string> fired;  // per frame
};

void runScript(const Script& script) {
  Context gui;
  // Guards the indexing of fired below. A failed ASSERT leaves only this function, so the caller
  // still runs its other scripts.
  ASSERT_EQ(script.frames.size(), script.fired.size()) << script.name;
  for (size_t i = 0; i < script.frames.size(); ++i) {
    EXPECT_EQ(runFrame(gui, script.frames[i]), script.fired[i]) << script.name << ", frame " << i;
  }
}

TEST(Button, MouseClicks) {
  // When a frame holds both a press and a release, the held flag tells their order. Still held
  // means the old press ended first and a new one began: after a press on A, {kInB, true, true,
  // true} fires nothing, since A's press ended over B, but the new press on B fires at the next
  // release. Not held means the press came first, so click(kInB) fires B at once even though a
  // press on A was pending.
  const Script scripts[] = {
      {"click inside one frame", {{click(kInA)}}, {"A"}},
      {"press, release next frame", {{press(kInA)}, {release(kInA)}}, {"", "A"}},
      {"press, hold, release",
       {{press(kInB)}, {hold(kInB)}, {hold(kInB)}, {release(kInB)}},
       {"", "", "", "B"}},
      {"slide out and release outside",
       {{press(kInA)}, {hold(kOutside)}, {release(kOutside)}},
       {"", "", ""}},
      {"slide out and back in", {{press(kInA)}, {hold(kOutside)}, {release(kInA)}}, {"", "", "A"}},
      {"press outside, release inside", {{press(kOutside)}, {release(kInA)}}, {"", ""}},
      {"press on A, release on B", {{press(kInA)}, {hold(kInB)}, {release(kInB)}}, {"", "", ""}},
      {"release without a press", {{idle(kInA)}, {release(kInA)}}, {"", ""}},
      {"hover alone never clicks", {{idle(kInA)}, {idle(kInA)}}, {"", ""}},
      {"a click fires once", {{click(kInA)}, {idle(kInA)}, {release(kInA)}}, {"A", "", ""}},
      {"release and a new press in one frame",
       {{press(kInA)}, {{kInA, true, true, true}}, {release(kInA)}},
       {"", "A", "A"}},
      {"release on B and a new press there in one frame",
       {{press(kInA)}, {{kInB, true, true, true}}, {release(kInB)}},
       {"", "", "B"}},
      {"click in one frame while a press was held", {{press(kInA)}, {click(kInB)}}, {"", "B"}},
  };
  for (const Script& script : scripts) runScript(script);
}

TEST(Button, TouchTaps) {
  using P = TouchInput;
  // Parks the mouse where it hits neither button, so only the fingers can cause a click.
  const PointerInput away = idle(kOutside);
  // Touches are matched by id, and those of one frame are handled in list order. When id 1 ends on
  // A and begins on B in the same frame, A fires at once and B only when the new touch ends. A
  // canceled touch drops its press without a click.
  const Script scripts[] = {
      {"tap inside one frame",
       {{away, {touch(1, P::Began, kInA), touch(1, P::Ended, kInA)}}},
       {"A"}},
      {"began, moved, ended",
       {{away, {touch(3, P::Began, kInB)}},
        {away, {touch(3, P::Moved, kInB)}},
        {away, {touch(3, P::Stationary, kInB)}},
        {away, {touch(3, P::Ended, kInB)}}},
       {"", "", "", "B"}},
      {"ended outside",
       {{away, {touch(1, P::Began, kInA)}}, {away, {touch(1, P::Ended, kOutside)}}},
       {"", ""}},
      {"canceled inside",
       {{away, {touch(1, P::Began, kInA)}}, {away, {touch(1, P::Canceled, kInA)}}},
       {"", ""}},
      {"two fingers, each on its own button",
       {{away, {touch(1, P::Began, kInA), touch(2, P::Began, kInB)}},
        {away, {touch(1, P::Stationary, kInA), touch(2, P::Ended, kInB)}},
        {away, {touch(1, P::Ended, kInA)}}},
       {"", "B", "A"}},
      {"another finger's end does not click",
       {{away, {touch(1, P::Began, kInA)}},
        {away, {touch(2, P::Ended, kInA)}},
        {away, {touch(1, P::Ended, kInA)}}},
       {"", "", "A"}},
      {"finger that began outside ends inside",
       {{away, {touch(1, P::Began, kOutside)}}, {away, {touch(1, P::Ended, kInA)}}},
       {"", ""}},
      {"id reused within one frame",
       {{away, {touch(1, P::Began, kInA)}},
        {away, {touch(1, P::Ended, kInA), touch(1, P::Began, kInB)}},
        {away, {touch(1, P::Ended, kInB)}}},
       {"", "A", "B"}},
      {"touch and mouse on different buttons in one frame",
       {{click(kInA), {touch(1, P::Began, kInB), touch(1, P::Ended, kInB)}}},
       {"AB"}},
  };
  for (const Script& script : scripts) runScript(script);
}

// Two buttons overlapping in x 150..250; only the first drawn under a press takes it.
TEST(Button, OverlappingButtonsFireOnlyTheFirstUnderThePress) {
  // The first covers x 100..250 and the second 150..300, so x 200 lies in both, 120 only in the
  // first and 280 only in the second. A press at 280 belongs to the second, which is why a release
  // at 200 fires it although the first is drawn earlier and contains that point too.
  const Rect first{100, 100, 150, 100};
  const Rect second{150, 100, 150, 100};
  struct Case {
    const char* name;
    std::vector<PointerInput> frames;
    std::string fired;  // over all frames
  };
  const Case cases[] = {
      {"click in the overlap", {click({200, 150})}, "1"},
      {"press and release in the overlap", {press({200, 150}), release({200, 150})}, "1"},
      {"press on the second alone, release in the overlap",
       {press({280, 150}), release({200, 150})},
       "2"},
      {"press on the first alone, release in the overlap",
       {press({120, 150}), release({200, 150})},
       "1"},
  };
  for (const Case& c : cases) {
    Context gui;
    std::string fired;
    for (const PointerInput& pointer : c.frames) {
      gui.beginPass({pointer, {}, {1024, 728}});
      if (gui.button(first, "first")) fired += "1";
      if (gui.button(second, "second")) fired += "2";
      gui.endPass();
    }
    EXPECT_EQ(fired, c.fired) << c.name;
  }
}

TEST(Button, IdenticalButtonsAtOnePlaceFireOnce) {
  // Both ways are needed: a click inside one frame, and a press that is remembered and matched to
  // a button in the next frame, where two buttons fit the same place.
  for (const bool acrossFrames : {false, true}) {
    Context gui;
    const std::vector<PointerInput> frames =
        acrossFrames ? std::vector{press(kInA), release(kInA)} : std::vector{click(kInA)};
    // Counts the clicks without asking which button got them, so that none and two both fail.
    int fired = 0;
    for (const PointerInput& pointer : frames) {
      gui.beginPass({pointer, {}, {1024, 728}});
      fired += gui.button(kButtonA, "under") ? 1 : 0;
      fired += gui.button(kButtonA, "over") ? 1 : 0;
      gui.endPass();
    }
    EXPECT_EQ(fired, 1) << (acrossFrames ? "across frames" : "one frame");
  }
}

// A held press remembers its button by place: a button that moves loses it.
TEST(Button, PressStaysWithTheButtonsScreenRectangle) {
  Context gui;
  gui.beginPass({press(kInA), {}, {1024, 728}});
  gui.button(kButtonA, "A");
  gui.endPass();
  gui.beginPass({hold(kInA), {}, {1024, 728}});
  gui.endPass();  // not drawn this frame: the press is kept
  gui.beginPass({release(kInA), {}, {1024, 728}});
  EXPECT_TRUE(gui.button(kButtonA, "A"));
  gui.endPass();

  gui.beginPass({press(kInA), {}, {1024, 728}});
  gui.button(kButtonA, "A");
  gui.endPass();
  gui.beginPass({release(kInA), {}, {1024, 728}});
  // Moved by 10, the button spans x 110..310 and still contains the pointer at 150. It fails to
  // fire because its rectangle is no longer the one that was pressed, not because the release
  // misses it.
  EXPECT_FALSE(gui.button({kButtonA.x + 10, kButtonA.y, kButtonA.width, kButtonA.height}, "A"));
  gui.endPass();
}

TEST(Button, HitTestsTheScreenRectangleUnderTheGuiMatrix) {
  const Rect design{400, 300, 200, 80};  // (800, 600, 400, 160) on a 2048 x 1456 screen
  struct Case {
    glm::vec2 at;
    bool fires;
  };
  // The bottom right case (1199, 759) is the last whole pixel inside, while x 1200 is the right
  // edge and already outside. The point (450, 350) lies in the design rectangle but not in the
  // scaled one, so it would fire if the matrix were ignored.
  const Case cases[] = {{{850, 650}, true},
                        {{800, 600}, true},
                        {{1199, 759}, true},
                        {{1200, 700}, false},
                        {{450, 350}, false}};
  for (const Case& c : cases) {
    Context gui;
    gui.beginPass({click(c.at), {}, {2048, 1456}});
    // Has to follow beginPass, which resets the matrix to identity.
    gui.setMatrix(glm::scale(glm::mat4(1.0f), {2048.0f / 1024.0f, 1456.0f / 728.0f, 1.0f}));
    EXPECT_EQ(gui.button(design, "Play"), c.fires) << c.at.x << ", " << c.at.y;
    gui.endPass();
  }
}

TEST(Button, LooksFollowHoverAndHeldPress) {
  Style style;
  style.name = "playstyle";
  style.normal.background = "textures/play.png";
  style.hover.background = "textures/play_hover.png";
  style.active.background = "textures/play_down.png";
  struct Step {
    PointerInput pointer;
    bool hovered;
    bool pressed;
    const char* background;
  };
  // The steps share one Context and depend on their order. Sliding off a pressed button keeps the
  // active look without hover, and a press that began outside gives only the hover look when it
  // slides in.
  const Step steps[] = {
      {idle(kOutside), false, false, "textures/play.png"},
      {idle(kInA), true, false, "textures/play_hover.png"},
      {press(kInA), true, true, "textures/play_down.png"},
      {hold(kOutside), false, true, "textures/play_down.png"},
      {release(kOutside), false, false, "textures/play.png"},
      {press(kOutside), false, false, "textures/play.png"},
      {hold(kInA), true, false, "textures/play_hover.png"},
  };
  Context gui;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    gui.beginPass({step.pointer, {}, {1024, 728}});
    gui.button(kButtonA, Texture{"textures/play_icon.png"}, style);
    gui.endPass();
    // The call can be read from lastPass only after endPass has finished the frame.
    const DrawCall& call = gui.lastPass().at(0);
    EXPECT_EQ(call.hovered, step.hovered) << "step " << i;
    EXPECT_EQ(call.pressed, step.pressed) << "step " << i;
    EXPECT_EQ(call.look.background, step.background) << "step " << i;
  }
}

TEST(Button, HeldTouchShowsPressed) {
  Context gui;
  gui.beginPass({idle(kOutside), {touch(4, TouchInput::Began, kInB)}, {1024, 728}});
  gui.button(kButtonA, "A");
  gui.button(kButtonB, "B");
  gui.endPass();
  // The calls stand in drawing order, so index 0 is A and index 1 is B.
  EXPECT_FALSE(gui.lastPass()[0].pressed);
  EXPECT_TRUE(gui.lastPass()[1].pressed);
  gui.beginPass({idle(kOutside), {touch(4, TouchInput::Ended, kInB)}, {1024, 728}});
  // Drawn again, though nothing touches it, to keep B at index 1.
  gui.button(kButtonA, "A");
  EXPECT_TRUE(gui.button(kButtonB, "B"));
  gui.endPass();
  // In the frame of the release the button counts as clicked and no longer as pressed.
  EXPECT_FALSE(gui.lastPass()[1].pressed);
  EXPECT_TRUE(gui.lastPass()[1].clicked);
}

}  // namespace
}  // namespace gui
