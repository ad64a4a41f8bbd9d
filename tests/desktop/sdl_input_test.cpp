// SdlInput on synthetic SDL events pushed through SDL's own queue.
#include "platform/desktop/sdl_input.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using input::TouchPhase;

// Tests queue events with the helpers, then call frame() to deliver them and read the sampled
// state. Events pushed before one frame() call count as having arrived within one frame.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The event subsystem alone provides the queue; no window is needed.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Equal window and framebuffer sizes make mouse positions map one to one; tests about scaling
    // set their own viewport.
    input.setViewport({1280, 720}, {1280, 720});
  }
  // Shutting SDL down also empties its queue, so leftover events do not reach the next test.
  void TearDown() override { SDL_Quit(); }

  // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
  // value on error. The assertion leaves only this helper, so a failed push is recorded but the
  // test goes on.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    // Zeroing the event also sets its mouse id to 0, which differs from SDL_TOUCH_MOUSEID, so the
    // press counts as a real mouse's.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // The relative motion is given apart from the position, as SDL reports it, so a test has to keep
  // the two consistent itself. `buttons` is the mask of buttons held during the move.
  void mouseMove(int x, int y, int dx, int dy, Uint32 buttons = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.state = buttons;
    push(e);
  }
  void key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    push(e);
  }
  // Coordinates are fractions of the window from 0 to 1, as SDL gives them for touch. The default
  // device is an arbitrary id that differs from SDL_MOUSE_TOUCHID.
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  void wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    push(e);
  }
  // Hands the queued SDL events to the input and samples one frame.
  const input::InputState& frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.handleEvent(e);
    input.sample(state);
    // This is the same object each time, so a reference a test keeps from its first call shows the
    // newest frame after later calls.
    return state;
  }

  desktop::SdlInput input;
  input::InputState state;
};

TEST_F(SdlInputTest, LeftButtonIsTouchZeroThroughItsPhasesAndDrivesThePointer) {
  mouseButton(true, 100, 200);
  const input::InputState& s = frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].fingerId, 0);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(s.touches()[0].position, glm::vec2(100, 200));
  EXPECT_EQ(s.pointerPosition(), glm::vec2(100, 200));
  EXPECT_TRUE(s.mouseButtonDown(0));

  mouseMove(130, 210, 30, 10, SDL_BUTTON_LMASK);
  frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(s.touches()[0].deltaPosition, glm::vec2(30, 10));
  EXPECT_TRUE(s.mouseButton(0));

  // With no new events the held touch stays listed, but no longer as moved.
  frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);

  // The release frame still lists the touch, as Ended; it is gone one frame later.
  mouseButton(false, 130, 210);
  frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(s.touches()[0].position, glm::vec2(130, 210));
  EXPECT_TRUE(s.mouseButtonUp(0));

  frame();
  EXPECT_EQ(s.touchCount(), 0);
  EXPECT_FALSE(s.mouseButton(0));
}

TEST_F(SdlInputTest, ClickWithinOneFrameIsPressedThenReleasedInTheNext) {
  mouseButton(true, 40, 50);
  mouseButton(false, 40, 50);
  // Both events are delivered before this one sample, so the release has to be held back until the
  // next frame; otherwise the press would go unseen.
  const input::InputState& s = frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(s.mouseButtonDown(0));
  EXPECT_FALSE(s.mouseButtonUp(0));
  frame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(s.mouseButtonUp(0));

  // Two clicks in one frame: each press and release gets its own frame.
  mouseButton(true, 1, 1);
  mouseButton(false, 1, 1);
  mouseButton(true, 2, 2);
  mouseButton(false, 2, 2);
  std::vector<std::pair<TouchPhase, float>> seen;
  // Four phases are due, and the fifth frame shows that nothing follows them. The x positions 1
  // and 2 tell the two clicks apart.
  for (int i = 0; i < 5; ++i) {
    for (const input::Touch& t : frame().touches()) seen.emplace_back(t.phase, t.position.x);
  }
  const std::vector<std::pair<TouchPhase, float>> expected{{TouchPhase::Began, 1.0f},
                                                           {TouchPhase::Ended, 1.0f},
                                                           {TouchPhase::Began, 2.0f},
                                                           {TouchPhase::Ended, 2.0f}};
  EXPECT_EQ(seen, expected);
}

TEST_F(SdlInputTest, MouseMovementMovesThePointerAndGivesMouseX) {
  // This places the pointer in a frame of its own with no relative motion, so the axes checked
  // below come from the second move alone.
  mouseMove(200, 300, 0, 0);
  frame();
  mouseMove(250, 280, 50, -20);
  const input::InputState& s = frame();
  EXPECT_EQ(s.touchCount(), 0);
  EXPECT_EQ(s.pointerPosition(), glm::vec2(250, 280));
  EXPECT_FLOAT_EQ(s.axis("Mouse X"), 50 * input::kMouseAxisSensitivity);
  // SDL's y grows downwards while the axis grows upwards, so a relative move of -20 reads as +20
  // times the sensitivity.
  EXPECT_FLOAT_EQ(s.axis("Mouse Y"), 20 * input::kMouseAxisSensitivity);
  // The axes hold one frame's movement and fall back to zero without a new event.
  frame();
  EXPECT_FLOAT_EQ(s.axis("Mouse X"), 0.0f);
}

TEST_F(SdlInputTest, KeysByNameWithTheirDownAndUpFrames) {
  struct Case {
    SDL_Keycode sym;
    const char* name;
  };
  for (const Case& c : {Case{SDLK_ESCAPE, "Escape"}, Case{SDLK_SPACE, "Space"}, Case{SDLK_a, "A"},
                        Case{SDLK_z, "Z"}, Case{SDLK_F12, "F12"}}) {
    SCOPED_TRACE(c.name);
    key(true, c.sym);
    const input::InputState& s = frame();
    EXPECT_TRUE(s.keyDown(c.name));
    EXPECT_TRUE(s.key(c.name));
    key(true, c.sym, true);  // the keyboard's auto-repeat is not a new press
    frame();
    EXPECT_FALSE(s.keyDown(c.name));
    EXPECT_TRUE(s.key(c.name));
    key(false, c.sym);
    frame();
    EXPECT_TRUE(s.keyUp(c.name));
    EXPECT_FALSE(s.key(c.name));
    // The up flag lasts a single frame, as the down flag did above.
    frame();
    EXPECT_FALSE(s.keyUp(c.name));
  }
}

TEST_F(SdlInputTest, TapOfTheBackKeyWithinOneFrameStillComesUpInTheNext) {
  key(true, SDLK_ESCAPE);
  key(false, SDLK_ESCAPE);
  const input::InputState& s = frame();
  EXPECT_TRUE(s.keyDown("Escape"));
  EXPECT_FALSE(s.keyUp("Escape"));
  // As with a quick click, the release waits one frame, so code polling once per frame sees both
  // edges.
  frame();
  EXPECT_TRUE(s.keyUp("Escape"));
}

TEST_F(SdlInputTest, FingersAreTouchesInFramebufferPixels) {
  input.setViewport({640, 360}, {1280, 720});
  // SDL's finger ids are replaced by small numbers in order of arrival: 501 becomes 0 and 502
  // becomes 1.
  finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 502, 0.75f, 0.25f);
  const input::InputState& s = frame();
  ASSERT_EQ(s.touchCount(), 2);
  EXPECT_EQ(s.touches()[0].fingerId, 0);
  // The fraction is multiplied by the framebuffer size, not the window size: 0.25 * 1280 = 320 and
  // 0.5 * 720 = 360.
  EXPECT_EQ(s.touches()[0].position, glm::vec2(320, 360));
  EXPECT_EQ(s.touches()[1].fingerId, 1);
  EXPECT_EQ(s.touches()[1].position, glm::vec2(960, 180));
  // The pointer follows the first finger.
  EXPECT_EQ(s.pointerPosition(), glm::vec2(320, 360));

  finger(SDL_FINGERMOTION, 502, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 501, 0.25f, 0.5f);
  frame();
  ASSERT_EQ(s.touchCount(), 2);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(s.touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(s.touches()[1].position, glm::vec2(640, 180));

  // The freed id goes to the next finger, as a phone numbers them.
  finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f);
  frame();
  ASSERT_EQ(s.touchCount(), 2);
  // The new finger is second in the list although its id is 0: finger 502 is still down and keeps
  // its place in front, so list position and finger id are not interchangeable.
  EXPECT_EQ(s.touches()[1].fingerId, 0);
  EXPECT_EQ(s.touches()[1].phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, MousePositionsAreScaledToTheFramebuffer) {
  input.setViewport({640, 360}, {1280, 720});
  mouseButton(true, 100, 50);
  const input::InputState& s = frame();
  ASSERT_EQ(s.touchCount(), 1);
  // Mouse events carry window coordinates, unlike fingers, so they are scaled by framebuffer over
  // window: 100 * 1280 / 640 = 200 and 50 * 720 / 360 = 100.
  EXPECT_EQ(s.touches()[0].position, glm::vec2(200, 100));
}

TEST_F(SdlInputTest, EventsSdlMakesUpFromTheOtherDeviceAreIgnored) {
  // SDL can mirror a touch as mouse events and a mouse as touch events, marking them with these
  // special ids. Taking both would turn one tap into two touches.
  SDL_Event fromTouch{};
  fromTouch.type = SDL_MOUSEBUTTONDOWN;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  push(fromTouch);
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(frame().touchCount(), 0);
}

TEST_F(SdlInputTest, RightDragAndWheelAreGesturesNotTouches) {
  mouseButton(true, 600, 300, SDL_BUTTON_RIGHT);
  mouseMove(610, 297, 10, -3, SDL_BUTTON_RMASK);
  mouseMove(625, 297, 15, 0, SDL_BUTTON_RMASK);
  wheel(1);
  wheel(2, SDL_MOUSEWHEEL_FLIPPED);
  const input::InputState& s = frame();
  EXPECT_EQ(s.touchCount(), 0);
  EXPECT_FALSE(s.mouseButtonDown(0));
  // The moves within a frame add up: 10 + 15 = 25 and -3 + 0 = -3. Here y keeps SDL's downward
  // direction, unlike the Mouse Y axis.
  EXPECT_EQ(input.gestures().look, glm::vec2(25, -3));
  // A flipped wheel has its sign reversed, so the sum is 1 - 2 = -1.
  EXPECT_EQ(input.gestures().wheel, -1);

  mouseButton(false, 625, 297, SDL_BUTTON_RIGHT);
  frame();
  // Gestures cover one frame, so a frame that brings no movement clears them.
  EXPECT_EQ(input.gestures().look, glm::vec2(0));
  EXPECT_EQ(input.gestures().wheel, 0);
}

TEST_F(SdlInputTest, LosingTheFocusReleasesWhatIsHeld) {
  mouseButton(true, 10, 20);
  key(true, SDLK_SPACE);
  finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
  frame();
  // No button, key or finger release is pushed, so the focus event alone has to end the press, the
  // key and the touch.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
  const input::InputState& s = frame();
  ASSERT_EQ(s.touchCount(), 2);
  EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(s.touches()[1].phase, TouchPhase::Ended);
  // The finger ends where it was last seen: half of 1280 by 720.
  EXPECT_EQ(s.touches()[1].position, glm::vec2(640, 360));
  EXPECT_TRUE(s.keyUp("Space"));
  EXPECT_FALSE(s.key("Space"));
  frame();
  EXPECT_EQ(s.touchCount(), 0);
}

}  // namespace
