// The screen-only hunter: an automated player for checking that every level can be won by a
// person. It sees only the rendered frames (and the on-screen controls where a player sees
// them) and acts only through touches: look drags on the left half of the screen, taps on the
// scope and fire buttons. It knows nothing of where the animals are; it finds them by what moves
// in its view while it holds still, turns at a human speed (about 180 degrees a second) after a
// human reaction time, aims with a small seeded error, leads what runs, and zooms on what is
// small.
#pragma once

#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/render/renderer.h"
#include "tools/screen_hunter/motion_eye.h"

#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace hunter {

struct HunterSettings {
  float reactionSeconds = 0.3f;   // from what it saw to the hand moving
  float aimError = 0.0025f;       // standard deviation of the aim, in screen heights
  float screensPerSecond = 2.0f;  // fastest turn: screen widths of picture swept per second
  int lookGapFrames = 6;          // between the frames of one look
  int aimGapFrames = 4;           // the same while aiming at what it found
  uint64_t seed = 1;
};

// Something that moved: where it is in the last frame of a look, how fast it goes across the
// screen and how big it is, in screen pixels.
struct Sighting {
  float x = 0.0f, y = 0.0f;
  float vx = 0.0f, vy = 0.0f;  // pixels per frame
  float size = 0.0f;
  bool still = false;  // found by its colours, standing still
};

class Hunter {
 public:
  Hunter(engine::World& world, input::ScriptedInput& input, render::Renderer& renderer,
         const HunterSettings& settings, std::ostream* trace, std::string frameDir = {});

  // Plays the running level from its intro until its outcome, or `maxFrames` frames.
  void play(long long maxFrames);
  long long frames() const { return m_frame; }
  int shots() const { return m_shots; }

 private:
  // The level ended (its outcome panel is up) or ran out of frames.
  struct Over {};

  void advance(int frames = 1);
  Frame capture();
  std::vector<uint8_t> hudMask() const;
  std::vector<Sighting> look(int gapFrames);
  // What stands still in the last look's frame but has the prey's colours, away from the kills.
  std::vector<Sighting> stillOnes() const;
  // What stands out from its row of the last look's scope picture (a compact shape of another
  // colour than the ground or sky beside it): the last resort before a prey's colours are known.
  std::vector<Sighting> oddOnes() const;
  bool nearCorpse(float x, float y) const;
  // Which way a point of the screen lies, in unzoomed screen pixels turned from the start.
  glm::vec2 headingOf(float x, float y) const;
  std::optional<Sighting> pick(const std::vector<Sighting>& seen, float maxDistance) const;

  bool inView(const Sighting& s) const;
  void tap(engine::Vec2 at);
  engine::Vec2 fireButton() const;
  engine::Vec2 zoomButton() const;
  engine::Vec2 startButton() const;
  // Turns the view onto what is (dx, dy) screen pixels off the crosshair, in drag strokes at the
  // hand's speed; returns the frames it took.
  int turn(float dx, float dy);
  int turnFrames(float dx, float dy) const;

  void startMission();
  void calibrate();
  void setZoom(int level);
  // Aims at what was seen and fires; true when the shot was taken.
  bool engage(const Sighting& seen);
  // Turns onto where `seen` will be and fires, after the reaction time when `react`; when it
  // was far off the crosshair only turns, to look again, and returns false.
  bool aimAndFire(const Sighting& seen, long long seenAt, bool react);
  void watchShot(bool shotAtStill);

  engine::World& m_world;
  input::ScriptedInput& m_input;
  render::Renderer& m_renderer;
  HunterSettings m_settings;
  std::ostream* m_trace;
  std::string m_frameDir;  // where every frame looked at is written; "" for nowhere
  int m_captures = 0;
  std::mt19937_64 m_random;
  long long m_frame = 0;
  long long m_lastFrame = 0;
  int m_width = 0, m_height = 0;
  float m_gain = 1.0f;   // screen pixels the picture moves per pixel of look drag, across
  float m_gainY = 1.0f;  // and up and down
  int m_zoom = 0;        // taps on the scope button so far, modulo its three steps
  int m_shots = 0;
  long long m_killAt = -1000000;  // when the last hit's close-up ended
  // Where the animal last gone for was seen, in the current view, and when: an animal that
  // stops (as a stag does when a shot misses) is still there.
  std::optional<Sighting> m_memory;
  ColourModel m_colours;
  Frame m_lastLook;                  // the last frame of the last look
  std::vector<uint8_t> m_lastMask;   // and the HUD over it
  glm::vec2 m_heading{0.0f};         // turned so far, in unzoomed screen pixels
  int m_corpseCount = 0;             // kills so far, as the close-ups showed them
  std::vector<glm::vec2> m_corpses;  // headings of the kills and of still things shot in vain
  long long m_memoryAt = 0;
  void remember(const Sighting& s);
};

}  // namespace hunter
