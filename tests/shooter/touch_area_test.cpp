/*
 * Scripted touches of one finger drive a touch area over the left half of a screen, and the
 * movement or direction it reports is compared with expected values. A frame goes the same way
 * throughout: queue an event on the script, sample it into the input state, then ask the area. The
 * area remembers touches between calls, so the order of samples and questions is part of each
 * test. With the option set a drag counts by where the touch began; with it cleared, by where the
 * touch is now.
 */
#include "platform/shooter/touch_area.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using glm::vec2;

// The left half of a 1024 × 768 screen.
shooter::TouchArea leftHalf() {
  // The cases straddle the edge at x = 512: touches at 500 or less are inside, touches at 600 or
  // more are outside.
  return shooter::TouchArea(0.0f, 0.0f, 512.0f, 768.0f);
}

struct Step {
  enum Kind { Begin, Move, End } kind;
  vec2 position;
};

struct DragCase {
  const char* name;
  std::vector<Step> steps;  // one per frame
  bool begunInside;
  vec2 lastMovement;  // dragMovement in the last frame
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class DragMovement : public testing::TestWithParam<DragCase> {};

TEST_P(DragMovement, CountsOnlyTheTouchesTheOptionAllows) {
  const DragCase& c = GetParam();
  shooter::TouchArea area = leftHalf();
  input::ScriptedInput script;
  input::InputState state;
  vec2 movement(0.0f);
  for (const Step& s : c.steps) {
    if (s.kind == Step::Begin) script.touchBegin(1, s.position);
    if (s.kind == Step::Move) script.touchMove(1, s.position);
    if (s.kind == Step::End) script.touchEnd(1, s.position);
    script.sample(state);
    // The area is asked in each frame, so it sees the touch in the frame it begins, but only the
    // last answer is compared. For a slide 700, 400, 380 that is 380 - 400 = -20, not the whole
    // path.
    movement = area.dragMovement(state, c.begunInside);
  }
  EXPECT_EQ(movement, c.lastMovement) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    TouchArea, DragMovement,
    testing::Values(
        DragCase{"inside, option set",
                 {{Step::Begin, {100, 100}}, {Step::Move, {130, 90}}},
                 true,
                 {30, -10}},
        DragCase{"inside, option cleared",
                 {{Step::Begin, {100, 100}}, {Step::Move, {130, 90}}},
                 false,
                 {30, -10}},
        DragCase{"began outside, slid in, option set",
                 {{Step::Begin, {700, 100}}, {Step::Move, {400, 100}}, {Step::Move, {380, 100}}},
                 true,
                 {0, 0}},
        DragCase{"began outside, slid in, option cleared",
                 {{Step::Begin, {700, 100}}, {Step::Move, {400, 100}}, {Step::Move, {380, 100}}},
                 false,
                 {-20, 0}},
        DragCase{"began inside, slid out, option set",
                 {{Step::Begin, {500, 100}}, {Step::Move, {600, 100}}, {Step::Move, {650, 120}}},
                 true,
                 {50, 20}},
        DragCase{"began inside, slid out, option cleared",
                 {{Step::Begin, {500, 100}}, {Step::Move, {600, 100}}, {Step::Move, {650, 120}}},
                 false,
                 {0, 0}},
        DragCase{
            "right half only", {{Step::Begin, {800, 300}}, {Step::Move, {900, 300}}}, true, {0, 0}},
        DragCase{"the frame it lifts still counts",
                 {{Step::Begin, {100, 100}}, {Step::End, {90, 100}}},
                 true,
                 {-10, 0}}));

TEST(TouchArea, ForgetsAFingerOnceItLiftsSoItsNextTouchIsJudgedAfresh) {
  shooter::TouchArea area = leftHalf();
  input::ScriptedInput script;
  input::InputState state;
  script.touchBegin(1, {100, 100});
  script.sample(state);
  area.dragMovement(state, true);
  script.touchEnd(1, {100, 100});
  script.sample(state);
  area.dragMovement(state, true);
  // A sample with no new event makes a frame in which the finger is gone; the frame before it
  // still reported the touch as ending.
  script.sample(state);  // lifted
  area.dragMovement(state, true);
  script.touchBegin(1, {800, 100});  // the same finger, now on the right half
  script.sample(state);
  area.dragMovement(state, true);
  script.touchMove(1, {300, 100});
  script.sample(state);
  // The second touch began at x = 800, outside, so its move to 300 must not count. Had the area
  // kept the first touch's start at 100, this would be -500.
  EXPECT_EQ(area.dragMovement(state, true), vec2(0.0f));
}

TEST(TouchArea, AskingTwiceInOneFrameGivesTheSameAnswer) {
  shooter::TouchArea area = leftHalf();
  input::ScriptedInput script;
  input::InputState state;
  script.touchBegin(1, {100, 100});
  script.sample(state);
  area.dragMovement(state, true);
  script.touchEnd(1, {120, 100});
  script.sample(state);
  EXPECT_EQ(area.dragMovement(state, true), vec2(20, 0));
  // The first question must neither use up the movement nor forget the finger, even though this is
  // the frame in which it lifts.
  EXPECT_EQ(area.dragMovement(state, true), vec2(20, 0));
}

TEST(TouchArea, TouchDirectionPointsFromTheRememberedPositionAndRemembersTheNewOne) {
  shooter::TouchArea area = leftHalf();
  input::ScriptedInput script;
  input::InputState state;
  script.touchBegin(1, {100, 100});
  script.sample(state);
  EXPECT_EQ(area.touchDirection(state, false), vec2(0.0f)) << "a new touch has not moved";
  script.touchMove(1, {100, 140});
  script.sample(state);
  EXPECT_EQ(area.touchDirection(state, false), vec2(0, 1));
  script.sample(state);
  EXPECT_EQ(area.touchDirection(state, false), vec2(0.0f)) << "held still";
  // Two moves between two calls: the direction spans both.
  script.touchMove(1, {130, 140});
  script.sample(state);
  // Asking for the drag must leave the position that touchDirection remembers at (100, 140). The
  // next direction is then (30, 40) / 50 = (0.6, 0.8); measured from (130, 140) it would be (0,
  // 1).
  area.dragMovement(state, true);
  script.touchMove(1, {130, 180});
  script.sample(state);
  const vec2 d = area.touchDirection(state, false);
  EXPECT_NEAR(d.x, 0.6f, 1e-6f);
  EXPECT_NEAR(d.y, 0.8f, 1e-6f);
}

TEST(TouchArea, TouchDirectionWithTheOptionClearedIgnoresTouchesOutside) {
  shooter::TouchArea area = leftHalf();
  input::ScriptedInput script;
  input::InputState state;
  script.touchBegin(1, {100, 100});
  script.sample(state);
  area.touchDirection(state, false);
  script.touchMove(1, {700, 100});
  script.sample(state);
  EXPECT_EQ(area.touchDirection(state, false), vec2(0.0f));
  // The call above returned zero for a touch outside, yet it still stored (700, 100), so nothing
  // has moved since, even with the option set.
  EXPECT_EQ(area.touchDirection(state, true), vec2(0.0f)) << "remembered at the last call";
}

}  // namespace
