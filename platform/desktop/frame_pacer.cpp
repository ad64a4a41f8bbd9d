/*
 * Times frames from one beginFrame() to the next, so the wait in endFrame() counts towards the
 * following frame's length. Both share m_frameStart, and endFrame() does nothing until a first
 * beginFrame() has set it.
 */
#include "platform/desktop/frame_pacer.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>

namespace desktop {

FramePacer::FramePacer()
    : FramePacer(
          [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
          },
          [](double seconds) { SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000.0))); }) {}

FramePacer::FramePacer(std::function<double()> now, std::function<void(double)> sleep)
    : m_now(std::move(now)), m_sleep(std::move(sleep)) {}

float FramePacer::beginFrame(float firstFrameSeconds) {
  const double now = m_now();
  const double elapsed = m_started ? now - m_frameStart : firstFrameSeconds;
  m_frameStart = now;
  m_started = true;
  // The lower bound turns a clock that stepped backwards into a frame of 0 s.
  return static_cast<float>(std::clamp(elapsed, 0.0, kMaxFrameSeconds));
}

void FramePacer::endFrame(int framesPerSecond) {
  if (framesPerSecond <= 0 || !m_started) return;
  // At a cap of 50 a frame lasts 20 ms, so one that took 5 ms sleeps for 15; one that overran gets
  // a negative rest and no sleep.
  const double left = m_frameStart + 1.0 / framesPerSecond - m_now();
  if (left > 0.0) m_sleep(left);
}

}  // namespace desktop
