// The desktop loop's clock: how long the last frame took, and the wait that keeps the game at
// its frame-rate cap (Application::targetFrameRate).
#pragma once

#include <functional>

namespace desktop {

class FramePacer {
 public:
  // Seconds of a frame at most: after a stall (a window drag, a debugger) the game takes one
  // long frame of this length instead of jumping ahead.
  static constexpr double kMaxFrameSeconds = 0.1;

  // SDL's clock and sleep.
  FramePacer();
  // A clock in seconds and a sleep for seconds, for tests.
  FramePacer(std::function<double()> now, std::function<void(double)> sleep);

  // Starts a frame; returns the seconds since the previous frame began, clamped to
  // [0, kMaxFrameSeconds]; the first frame gets `firstFrameSeconds`.
  float beginFrame(float firstFrameSeconds);
  // Waits out the rest of the frame so that frames begin at most `framesPerSecond` times a
  // second; a cap of 0 or less waits for nothing.
  void endFrame(int framesPerSecond);

 private:
  std::function<double()> m_now;
  std::function<void(double)> m_sleep;
  double m_frameStart = 0.0;
  bool m_started = false;
};

}  // namespace desktop
