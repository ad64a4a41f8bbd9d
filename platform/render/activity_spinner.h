// The system's activity indicator as the desktop draws it: a ring of twelve dots at the centre of
// the screen, the lit dot stepping round once a second with a fading tail, on a dark plate. The
// large style is twice the small one's size. Sizes follow the screen's shorter side, so the
// spinner looks the same at any window size. Pure geometry, free of OpenGL.
#pragma once

#include "platform/engine/application.h"
#include "platform/gui/rect.h"

#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace render {

struct SpinnerQuad {
  gui::Rect rect;   // pixels, origin top-left
  glm::vec4 color;  // straight alpha
};

inline constexpr int kSpinnerDots = 12;

// The quads of the spinner on a width x height screen, `seconds` after it started: the plate
// first, then two overlapping bars for each dot, clockwise from the top.
std::vector<SpinnerQuad> spinnerQuads(engine::IndicatorStyle style, double seconds, int width,
                                      int height);

// When the desktop shows the spinner: from the frame in which the game starts the indicator
// until the first frame of the next scene has been drawn. The game's own indicator state is left
// as the game set it (a phone keeps spinning until the app stops it; this game never does).
class SpinnerWatch {
 public:
  // Watches `world` from now; an indicator started before now is taken as already served.
  explicit SpinnerWatch(engine::World& world);

  struct Shown {
    engine::IndicatorStyle style;
    double seconds;  // real time since it appeared
  };
  // After the frame's step, before it is drawn: the spinner to draw on this frame, if any. A
  // frame that shows the first frame of a scene loaded since the start is the last with it.
  std::optional<Shown> beforeDraw();

 private:
  engine::World& m_world;
  int m_seenStarts;
  const int* m_loads;  // scenes loaded so far, counted by a system of the world
  bool m_shown = false;
  int m_loadsAtStart = 0;
  double m_startedAt = 0.0;
};

}  // namespace render
