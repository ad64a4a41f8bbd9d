#include "tools/screen_hunter/hunter.h"

#include "platform/render/camera.h"
#include "platform/shooter/gun.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <cmath>

namespace hunter {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kGravity = 9.81f;
// The starting rifle's bullets leave at about this speed (300 N s on 0.5 kg), m/s.
constexpr float kMuzzleSpeed = 600.0f;
// Where it looks when it sees nothing: the opening view, then a look either side and on round
// behind with the open sights; then through the scope's first step across the front, where what
// is too small for the naked eye shows. Degrees from the opening heading, and the scope step.
struct SearchView {
  float yaw;
  int zoom;
};
constexpr SearchView kSearchViews[] = {{0.0f, 0},    {70.0f, 0},  {-70.0f, 0}, {140.0f, 0},
                                       {-140.0f, 0}, {180.0f, 0}, {0.0f, 1},   {-40.0f, 1},
                                       {40.0f, 1},   {-80.0f, 1}, {80.0f, 1}};
constexpr int kSearchHoldFrames = 24;  // how long each view of the search is watched

engine::Vec2 centreOf(const gui::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

bool shown(const engine::World& world, const char* path) {
  const engine::GameObject* o = world.find(path);
  return o && o->activeInHierarchy();
}

float wrapDegrees(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  return (d < 0.0f ? d + 360.0f : d) - 180.0f;
}

}  // namespace

Hunter::Hunter(engine::World& world, input::ScriptedInput& input, const HunterSettings& settings,
               std::ostream* trace)
    : m_world(world),
      m_input(input),
      m_settings(settings),
      m_trace(trace),
      m_player(world.find("/Player")),
      m_eye(world.find("/Player/camera")),
      m_random(settings.seed),
      m_width(world.app().screenWidth()),
      m_height(world.app().screenHeight()) {}

// ---------------------------------------------------------------- seeing and touching

void Hunter::advance(int frames) {
  for (int i = 0; i < frames; ++i) {
    m_world.step();
    ++m_frame;
    // The outcome panels are what a player sees when the hunt is over.
    if (shown(m_world, "/Canvas/MissionCom") || shown(m_world, "/Canvas/MissionFail") ||
        m_frame >= m_lastFrame) {
      throw Over{};
    }
  }
}

std::vector<Seen> Hunter::look() const {
  return m_player ? whatIsSeen(m_world, *m_player, m_width, m_height) : std::vector<Seen>{};
}

// The living animal to go for: near the crosshair, big ones counting as nearer.
std::optional<Seen> Hunter::living(const std::vector<Seen>& seen) const {
  std::optional<Seen> best;
  float bestScore = 0.0f;
  for (const Seen& s : seen) {
    if (s.dead) continue;
    const float score =
        std::hypot(s.x - static_cast<float>(m_width) / 2, s.y - static_cast<float>(m_height) / 2) -
        3.0f * s.height;
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

std::optional<Seen> Hunter::find(const engine::GameObject* animal) const {
  for (const Seen& s : look()) {
    if (s.animal == animal) return s;
  }
  return std::nullopt;
}

// Two sightings a few frames apart tell which way and how fast it goes.
void Hunter::follow(const Seen& s) {
  if (s.animal != m_track.animal) {
    m_track = {s.animal, s.point, engine::Vec3(0.0f), m_frame};
    return;
  }
  const long long gap = m_frame - m_track.frame;
  if (gap < 2) return;
  m_track.velocity = (s.point - m_track.point) / (static_cast<float>(gap) * kFrameSeconds);
  // A jump between the body and the back showing over a rise is not a run.
  if (glm::length(m_track.velocity) > 30.0f) m_track.velocity = engine::Vec3(0.0f);
  m_track.point = s.point;
  m_track.frame = m_frame;
}

void Hunter::tap(engine::Vec2 at) {
  m_input.tap(at, 1);
  advance(2);
}

engine::Vec2 Hunter::buttonCentre(const char* path, engine::Vec2 otherwise) const {
  const engine::GameObject* o = m_world.find(path);
  if (!o) return otherwise;
  if (const auto* b = o->getComponent<ui::Button>()) return centreOf(ui::screenRectOf(*o, b->rect));
  if (const auto* p = o->getComponent<ui::ScreenPicture>()) return centreOf(p->screenRect());
  return otherwise;
}

// The carried rifle: the one gun of the rig that is switched on. Its scope and its bolt are what
// a player sees of it.
shooter::Gun* Hunter::gun() const {
  if (!m_player) return nullptr;
  for (engine::GameObject* o : m_world.objectsInSceneOrder()) {
    if (!o->activeInHierarchy()) continue;
    auto* g = o->getComponent<shooter::Gun>();
    if (!g || !g->enabled()) continue;
    for (const engine::GameObject* up = o; up; up = up->parent()) {
      if (up == m_player) return g;
    }
  }
  return nullptr;
}

int Hunter::zoom() const {
  const shooter::Gun* g = gun();
  return g ? g->zoomLevel() + 1 : 0;
}

void Hunter::setZoom(int level) {
  for (int taps = 0; zoom() != level && taps < 3; ++taps) {
    // Taps in consecutive frames are one press of the scope button: leave a frame between.
    tap(buttonCentre("/Canvas/Hud/Zoom",
                     {static_cast<float>(m_width) - 80, static_cast<float>(m_height) - 200}));
    advance(1);
  }
}

float Hunter::fieldOfView() const {
  const auto* c = m_eye ? m_eye->getComponent<render::Camera>() : nullptr;
  return c ? c->fieldOfView : 60.0f;
}

float Hunter::pixelsPerDegree() const {
  const float halfView = glm::radians(fieldOfView()) / 2;
  return static_cast<float>(m_height) / 2 / std::tan(halfView) * glm::radians(1.0f);
}

float Hunter::yaw() const {
  const engine::Vec3 f = m_eye->transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

float Hunter::pitch() const {
  const engine::Vec3 f = m_eye->transform().forward();
  return glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
}

int Hunter::turnFrames(float dx, float dy) const {
  const float perFrame = std::min(m_settings.screensPerSecond * static_cast<float>(m_width),
                                  m_settings.degreesPerSecond * pixelsPerDegree()) *
                         kFrameSeconds;
  return std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / perFrame)));
}

int Hunter::turn(float dx, float dy) {
  const glm::vec2 g = gain();
  // Dragging right turns right and dragging down looks down, by the learnt gain.
  const glm::vec2 drag(dx / g.x, dy / g.y);
  const float stroke = 0.35f * static_cast<float>(m_width);  // one finger stroke, then lift
  const int framesNeeded = turnFrames(dx, dy);
  const glm::vec2 start(0.22f * static_cast<float>(m_width), 0.5f * static_cast<float>(m_height));
  glm::vec2 left = drag;
  int frames = 0;
  const float perFrame = glm::length(drag) / static_cast<float>(framesNeeded);
  while (glm::length(left) > 0.25f) {
    const float length = std::min(glm::length(left), stroke);
    const glm::vec2 part = left * (length / glm::length(left));
    // Up or down strokes start where they have room.
    const glm::vec2 at = start - glm::vec2(0.0f, part.y / 2);
    m_input.touchBegin(0, at);
    advance(1);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / perFrame)));
    for (int i = 1; i <= steps; ++i) {
      m_input.touchMove(0, at + part * (static_cast<float>(i) / static_cast<float>(steps)));
      advance(1);
    }
    m_input.touchEnd(0, at + part);
    advance(1);
    frames += steps + 2;
    left -= part;
  }
  return frames;
}

glm::vec2 Hunter::gain() {
  const int z = zoom();
  if (!m_gain[z]) calibrate();
  return *m_gain[z];
}

// How far the picture moves for a drag, learnt from a small drag each way and back, watching a
// point of the landscape ahead.
void Hunter::calibrate() {
  const int z = zoom();
  const engine::Transform& camera = m_eye->transform();
  const float drag = 0.02f * static_cast<float>(m_width);
  const glm::vec2 at(0.2f * static_cast<float>(m_width), 0.5f * static_cast<float>(m_height));
  auto stroke = [&](glm::vec2 by) {
    m_input.touchBegin(0, at);
    advance(1);
    m_input.touchMove(0, at + by);
    advance(1);
    m_input.touchEnd(0, at + by);
    advance(1);
  };
  auto shift = [&](glm::vec2 by) {
    const engine::Vec3 mark = camera.position() + camera.forward() * 100.0f;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    projectToScreen(m_world, *m_player, m_width, m_height, mark, x0, y0);
    stroke(by);
    projectToScreen(m_world, *m_player, m_width, m_height, mark, x1, y1);
    stroke(-by);
    return glm::vec2(x0 - x1, y0 - y1);
  };
  glm::vec2 g(shift({drag, 0.0f}).x / drag, shift({0.0f, drag}).y / drag);
  // No measurable move (a look that ignores small drags): assume the picture follows the finger.
  for (int i = 0; i < 2; ++i) {
    if (std::abs(g[i]) < 0.05f) g[i] = 1.0f;
  }
  m_gain[z] = g;
  if (m_trace) {
    *m_trace << "calibration at zoom " << z << ": the picture moves " << g.x << " px across and "
             << g.y << " px up or down per drag px\n";
  }
}

void Hunter::turnTo(float yawDegrees, float pitchDegrees) {
  const float ppd = pixelsPerDegree();
  turn(wrapDegrees(yawDegrees - yaw()) * ppd, (pitch() - pitchDegrees) * ppd);
}

// ---------------------------------------------------------------- the hunt

void Hunter::startMission() {
  advance(30);  // the intro is read
  tap(buttonCentre("/Canvas/Intro/Start",
                   {static_cast<float>(m_width) / 2,
                    static_cast<float>(m_height) / 2 + static_cast<float>(m_height) / 9}));
  advance(30);
}

void Hunter::play(long long maxFrames) {
  m_lastFrame = maxFrames;
  try {
    startMission();
    if (!m_player || !m_eye) return;
    float originYaw = yaw();
    const float originPitch = pitch();
    size_t view = 0;
    int held = 0;
    while (true) {
      if (const std::optional<Seen> target = living(look())) {
        engage(*target);
        // The rest of a herd is where the last one was.
        originYaw = yaw();
        view = 0;
        held = 0;
        continue;
      }
      if (held < kSearchHoldFrames) {
        advance(m_settings.glanceFrames);
        held += m_settings.glanceFrames;
        continue;
      }
      held = 0;
      view = (view + 1) % std::size(kSearchViews);
      setZoom(kSearchViews[view].zoom);
      if (m_trace) *m_trace << "frame " << m_frame << ": looking round, view " << view << "\n";
      turnTo(originYaw + kSearchViews[view].yaw, originPitch);
    }
  } catch (const Over&) {
  }
}

engine::Vec3 Hunter::aimPoint(int frames) const {
  const engine::Vec3 eye = m_eye->transform().position();
  engine::Vec3 p = m_track.point;
  // Two rounds: the flight time depends on where it will be.
  for (int i = 0; i < 2; ++i) {
    const float flight = glm::distance(eye, p) / kMuzzleSpeed;
    p = m_track.point +
        m_track.velocity *
            (static_cast<float>(frames + (m_frame - m_track.frame)) * kFrameSeconds + flight);
    if (i == 1) p.y += 0.5f * kGravity * flight * flight;
  }
  return p;
}

void Hunter::engage(const Seen& first) {
  const float h = static_cast<float>(m_height);
  const float cx = static_cast<float>(m_width) / 2, cy = h / 2;
  const engine::GameObject* animal = first.animal;
  follow(first);
  if (m_trace) {
    *m_trace << "frame " << m_frame << ": sees " << animal->name() << " at " << first.distance
             << " m, " << first.height << " px tall\n";
  }
  advance(static_cast<int>(std::lround(m_settings.reactionSeconds / kFrameSeconds)));
  std::normal_distribution<float> error(0.0f, m_settings.aimError * h);
  bool lostOnce = false;
  for (int attempt = 0; attempt < 24; ++attempt) {
    const std::optional<Seen> s = find(animal);
    if (!s) {
      // Gone from sight: a look where it was heading, then give it up.
      if (lostOnce || m_track.animal != animal) return;
      lostOnce = true;
      const engine::Vec3 p = aimPoint(0);
      const engine::Vec3 d = p - m_eye->transform().position();
      setZoom(0);
      turnTo(glm::degrees(std::atan2(d.x, d.z)),
             glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))));
      advance(m_settings.glanceFrames);
      continue;
    }
    lostOnce = false;
    follow(*s);
    if (s->dead) return;

    // The scope step at which it reads, once it is near the middle of the view.
    const shooter::Gun* g = gun();
    const int steps = g ? static_cast<int>(g->zoomLevels.size()) : 0;
    const float halfView = std::tan(glm::radians(fieldOfView()) / 2);
    auto heightAt = [&](int step) {
      if (step == zoom()) return s->height;
      return s->height * halfView /
             std::tan(glm::radians(g->zoomLevels[static_cast<size_t>(step - 1)]) / 2);
    };
    int want = zoom();
    while (want < steps && heightAt(want) < m_settings.shootableHeight * h) ++want;
    const float offCentre = std::hypot(s->x - cx, s->y - cy);
    if (want != zoom() && offCentre < 0.12f * h) {
      setZoom(want);
      continue;
    }
    // A player sees the bolt work: the shot waits for it.
    if (g && !g->canFire()) {
      advance(m_settings.glanceFrames);
      continue;
    }

    // Where it will be when the bullet arrives, and how far off the crosshair that is.
    float px = cx, py = cy;
    const int frames = turnFrames(s->x - cx, s->y - cy) + 3;
    projectToScreen(m_world, *m_player, m_width, m_height, aimPoint(frames), px, py);
    px += error(m_random);
    py += error(m_random);
    const float off = std::hypot(px - cx, py - cy);
    const bool close = off < std::max(0.5f * s->height, 0.006f * h);
    if (m_trace) {
      *m_trace << "  at " << s->point.x << "," << s->point.y << "," << s->point.z << " screen "
               << s->x << "," << s->y << "\n";
      *m_trace << "frame " << m_frame << ": aim " << px - cx << ", " << py - cy << " off, zoom "
               << zoom() << " fov " << fieldOfView() << " yaw " << yaw() << "\n";
    }
    turn(px - cx, py - cy);
    if (!close || want != zoom()) {
      advance(m_settings.glanceFrames);
      continue;
    }
    tap(buttonCentre("/Canvas/Hud/Fire",
                     {static_cast<float>(m_width) - 80, static_cast<float>(m_height) - 80}));
    ++m_shots;
    if (m_trace) *m_trace << "frame " << m_frame << ": shot " << m_shots << "\n";
    watchShot();
  }
}

// After the shot: a hit cuts to the close-up; the hunter waits for its own view to come back.
void Hunter::watchShot() {
  for (int i = 0; i < 45 && ownViewShown(m_world, *m_player); ++i) advance(1);
  if (ownViewShown(m_world, *m_player)) return;
  for (int i = 0; i < 600 && !ownViewShown(m_world, *m_player); ++i) advance(1);
  if (m_trace) *m_trace << "frame " << m_frame << ": back from the close-up\n";
}

}  // namespace hunter
