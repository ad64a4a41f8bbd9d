// The screen-only hunter: an automated player for checking that every level can be won by a
// person. It sees what the rendered camera shows (sight.h) and the on-screen controls where a
// player sees them, and acts only through touches: look drags on the left half of the screen,
// taps on the scope and fire buttons. It turns at a human speed (at most about 180 degrees a
// second), reacts 0.3 s after it sees something, aims with a small seeded error, leads what runs,
// holds over for the bullet's drop as a hunter who knows his rifle does, and zooms on what is
// small. Where it sees nothing it looks round from the opening view.
#pragma once

#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "tools/screen_hunter/sight.h"

#include <optional>
#include <ostream>
#include <random>

namespace shooter {
class Gun;
}

namespace hunter {

struct HunterSettings {
  float reactionSeconds = 0.3f;     // from what it saw to the hand moving
  float aimError = 0.0025f;         // standard deviation of the aim, in screen heights
  float degreesPerSecond = 180.0f;  // fastest turn
  float screensPerSecond = 2.0f;    // and never more picture than this sweeps by, in widths
  float shootableHeight = 0.035f;   // screen heights: it zooms until the prey looks this tall
  int glanceFrames = 4;             // between two looks while aiming
  uint64_t seed = 1;
};

class Hunter {
 public:
  Hunter(engine::World& world, input::ScriptedInput& input, const HunterSettings& settings,
         std::ostream* trace);

  // Plays the running level from its intro until its outcome, or `maxFrames` frames.
  void play(long long maxFrames);
  long long frames() const { return m_frame; }
  int shots() const { return m_shots; }

 private:
  // The level ended (its outcome panel is up) or ran out of frames.
  struct Over {};

  // One sighting of the animal being hunted, to tell how it moves.
  struct Track {
    const engine::GameObject* animal = nullptr;
    engine::Vec3 point{0.0f};
    engine::Vec3 velocity{0.0f};  // metres a second
    long long frame = 0;
  };

  void advance(int frames = 1);
  std::vector<Seen> look() const;
  std::optional<Seen> living(const std::vector<Seen>& seen) const;
  std::optional<Seen> find(const engine::GameObject* animal) const;
  void follow(const Seen& s);

  void tap(engine::Vec2 at);
  engine::Vec2 buttonCentre(const char* path, engine::Vec2 otherwise) const;
  shooter::Gun* gun() const;
  int zoom() const;  // 0 open sights, 1 and 2 the scope's steps
  void setZoom(int level);
  float fieldOfView() const;
  float pixelsPerDegree() const;

  // Drags the view so that what is (dx, dy) screen pixels off the crosshair comes onto it, in
  // finger strokes at the hand's speed; returns the frames it took.
  int turn(float dx, float dy);
  int turnFrames(float dx, float dy) const;
  glm::vec2 gain();  // screen pixels the picture moves per pixel of drag, at this zoom
  void calibrate();
  float yaw() const;    // the view's heading, degrees
  float pitch() const;  // up from level, degrees
  void turnTo(float yawDegrees, float pitchDegrees);

  void startMission();
  // Goes for the animal until it is dead, lost from sight or the shots run out.
  void engage(const Seen& first);
  // Where the animal will be when a shot fired `frames` from now arrives, held over for the drop.
  engine::Vec3 aimPoint(int frames) const;
  void watchShot();

  engine::World& m_world;
  input::ScriptedInput& m_input;
  HunterSettings m_settings;
  std::ostream* m_trace;
  const engine::GameObject* m_player = nullptr;
  const engine::GameObject* m_eye = nullptr;  // the rig's view camera, turned by the look
  std::mt19937_64 m_random;
  long long m_frame = 0;
  long long m_lastFrame = 0;
  int m_width = 0, m_height = 0;
  int m_shots = 0;
  std::optional<glm::vec2> m_gain[3];  // learnt per zoom step
  Track m_track;
};

}  // namespace hunter
