// A tracer: a glowing streak behind a fast object (the game's bullets carry one). It keeps the
// object's positions of the last frames, stamped with scaled game time: one when it wakes (where
// it was spawned) and one at its update in each frame in which game time advanced (listed after the
// component that moves the object, it keeps where the object moved to), so a paused game records
// nothing and its streak stands still. A position older than `seconds`, or beyond the newest
// `points`, is dropped.
//
// The renderer draws the streak through every camera: a camera-facing ribbon from the object
// back along the kept positions, additive, fading to nothing at its tail, never thinner on
// screen than a thin line, so the shooter sees the shot fly out to the target. A bullet leaves
// along the line of sight, but its streak is drawn from the rifle's barrel tip (`launchFrom`),
// joining the true path over its first `convergeMetres`. Only a camera that draws tracers (the
// bullet-time camera's) also draws the object itself, as a small elongated brass body with a
// copper tip pointing along its forward direction.
//
// Where the bullet strikes, the impact left there may take the streak over (`adopt`), so the
// streak of a fast bullet fades out at the strike instead of vanishing with it.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>
#include <deque>

namespace render {

class Tracer : public engine::ComponentOf<Tracer> {
 public:
  struct Point {
    engine::Vec3 position;
    double time;  // scaled game time
  };

  static void describe(engine::Binding<Tracer>& b);

  // The kept positions, oldest first.
  const std::deque<Point>& trail() const { return m_trail; }
  // Keeps `position` as seen at `time`, then drops what is too old or too many.
  void record(engine::Vec3 position, double time);
  // How bright the streak is at a point of this age (seconds): 1 new, 0 at `seconds` and older.
  float fade(double age) const;
  // The streak is drawn from `drawnStart` rather than from `start`, where the flight began.
  void launchFrom(engine::Vec3 drawnStart, engine::Vec3 start);
  // Where the streak is drawn for a point of the true path.
  engine::Vec3 drawnAt(engine::Vec3 position) const;
  // Takes over another tracer's kept positions and launch, then keeps where this object is.
  void adopt(const Tracer& other);

  void onAwake() override;
  void onUpdate() override;

  int32_t points = 24;    // positions kept at most
  float seconds = 0.12f;  // game time a position is kept
  float width = 0.035f;   // metres across the ribbon at its head
  engine::Color color{1.0f, 0.78f, 0.42f, 1.0f};
  float bodyLength = 0.09f;     // metres, the drawn bullet, a little larger than life
  float bodyDiameter = 0.026f;  // so the bullet-time view shows it
  engine::Color bodyColor{0.78f, 0.6f, 0.28f, 1.0f};  // brass
  engine::Color tipColor{0.72f, 0.42f, 0.24f, 1.0f};  // copper
  float convergeMetres = 25.0f;  // of flight over which the drawn streak joins the true path
  bool drawsBody = true;         // false for a streak taken over where the bullet struck

 private:
  std::deque<Point> m_trail;
  engine::Vec3 m_launchOffset{0.0f};  // drawn start minus true start
  engine::Vec3 m_start{0.0f};
};

}  // namespace render
