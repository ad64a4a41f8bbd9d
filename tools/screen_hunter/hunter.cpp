#include "tools/screen_hunter/hunter.h"

#include "level/play_state.h"
#include "platform/gui/context.h"
#include "platform/render/image_io.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hunter {

namespace {

// What the hunter has learnt of the scope: how much each of its steps magnifies (unzoomed, the
// middle step, the strongest), and how big a target must look before it takes the shot.
constexpr float kMagnification[] = {1.0f, 2.0f, 4.0f};
constexpr float kScopeRadius = 0.307f;   // the scope's glass, in screen heights
constexpr float kShootableSize = 0.03f;  // screen heights
// Bullets take a moment to arrive; a hunter leads a runner by about this much more.
constexpr float kLeadSeconds = 0.15f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// How long a hunter trusts that an animal it saw is still where it stood.
constexpr long long kMemoryFrames = 180;

engine::Vec2 centreOf(const gui::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

bool shown(const engine::World& world, const char* path) {
  const engine::GameObject* o = world.find(path);
  return o && o->activeInHierarchy();
}

float meanBrightness(const Frame& f) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = 0; i < f.rgba.size(); i += 4 * 7) {
    sum += std::max({f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]});
    ++n;
  }
  return n ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;
}

bool isScopeUp(const Frame& f) {
  for (int i = 0; i <= 8; ++i) {
    const int x = f.width * (40 + 5 * (i / 3)) / 100;
    const int y = f.height * (2 + 2 * (i % 3)) / 100;
    const uint8_t* p = &f.rgba[static_cast<size_t>(y * f.width + x) * 4];
    if (std::max({p[0], p[1], p[2]}) > 6) return false;
  }
  return true;
}

}  // namespace

Hunter::Hunter(engine::World& world, input::ScriptedInput& input, render::Renderer& renderer,
               const HunterSettings& settings, std::ostream* trace, std::string frameDir)
    : m_world(world),
      m_input(input),
      m_renderer(renderer),
      m_settings(settings),
      m_trace(trace),
      m_frameDir(std::move(frameDir)),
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

Frame Hunter::capture() {
  m_renderer.drawFrame(m_world, m_width, m_height);
  Frame frame{m_width, m_height, render::readPixels(m_width, m_height)};
  // The scope shows as black all round its glass: the hunter sees whether it is up (a kill's
  // close-up may have put it down). Which of its steps is up it knows from its taps.
  const bool scopeUp = isScopeUp(frame);
  if (!scopeUp) m_zoom = 0;
  if (scopeUp && m_zoom == 0) m_zoom = 1;
  if (!m_frameDir.empty()) {
    render::writePng(m_frameDir + "/frame-" + std::to_string(++m_captures) + "-" +
                         std::to_string(m_frame) + ".png",
                     m_width, m_height, frame.rgba);
  }
  return frame;
}

// The screen the HUD covers: its plates, labels and buttons change (the countdown) or hide what
// is behind them.
std::vector<uint8_t> Hunter::hudMask() const {
  std::vector<uint8_t> mask(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
  auto cover = [&](const gui::Rect& r) {
    const int x0 = std::max(0, static_cast<int>(r.x) - 4);
    const int y0 = std::max(0, static_cast<int>(r.y) - 4);
    const int x1 = std::min(m_width, static_cast<int>(r.x + r.width) + 4);
    const int y1 = std::min(m_height, static_cast<int>(r.y + r.height) + 4);
    for (int y = y0; y < y1; ++y) {
      std::fill(mask.begin() + y * m_width + x0, mask.begin() + y * m_width + x1, 1);
    }
  };
  for (const gui::DrawCall& call : m_world.gui().lastPass()) cover(call.screenRect);
  if (m_zoom > 0) {
    // The scope's reticle and the rim of its glass are the hunter's own, not the landscape's.
    const float cx = static_cast<float>(m_width) / 2, cy = static_cast<float>(m_height) / 2;
    // Thin lines across the middle, thick posts towards the rim.
    const float line = 0.003f * static_cast<float>(m_height);
    const float post = 0.012f * static_cast<float>(m_height);
    const float postsFrom = 0.15f * static_cast<float>(m_height);
    const float rim = kScopeRadius * static_cast<float>(m_height);
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        const float r = std::hypot(dx, dy);
        const float width = r > postsFrom ? post : line;
        if (std::abs(dx) <= width || std::abs(dy) <= width ||
            r > rim - 0.015f * static_cast<float>(m_height)) {
          mask[static_cast<size_t>(y * m_width + x)] = 1;
        }
      }
    }
  }
  for (engine::GameObject* object : m_world.objectsInSceneOrder()) {
    if (!object->activeInHierarchy()) continue;
    if (const auto* b = object->getComponent<ui::Button>(); b && b->enabled()) {
      cover(ui::screenRectOf(*object, b->rect));
    }
    if (const auto* p = object->getComponent<ui::ScreenPicture>(); p && p->enabled()) {
      cover(p->screenRect());
    }
  }
  return mask;
}

std::vector<Sighting> Hunter::look(int gapFrames) {
  const std::vector<uint8_t> mask = hudMask();
  const Frame a = capture();
  advance(gapFrames);
  const Frame b = capture();
  advance(gapFrames);
  const Frame c = capture();
  EyeSettings eye;
  eye.minPixels = std::max(3, m_height / 240);
  // Frames are drawn exactly the same when nothing changed, so only real change shows; in the
  // dark (night levels) a dark animal's change is smaller.
  eye.threshold = std::clamp(static_cast<int>(0.12f * meanBrightness(c)), 3, 16);
  eye.reach = std::max(2, m_height / 240);
  eye.join = m_height / 80;
  const std::vector<Blob> before = changedBlobs(a, b, mask, eye);
  const std::vector<Blob> after = changedBlobs(b, c, mask, eye);
  m_colours.learn(a, b, c, mask, eye.threshold);
  m_lastLook = c;
  m_lastMask = mask;
  std::vector<Sighting> seen;
  for (const Blob& now : after) {
    // Aim at the middle of what moved, not at its centroid: legs and heads move most.
    Sighting s{(static_cast<float>(now.left + now.right)) / 2,
               (static_cast<float>(now.top + now.bottom)) / 2, 0.0f, 0.0f,
               static_cast<float>(now.size())};
    // The same mover a moment before: the nearest earlier blob within a few of its sizes.
    float best = 3.0f * s.size + 0.02f * static_cast<float>(m_height);
    for (const Blob& then : before) {
      const float d = std::hypot(then.x - now.x, then.y - now.y);
      if (d < best) {
        best = d;
        s.vx = (now.x - then.x) / static_cast<float>(gapFrames);
        s.vy = (now.y - then.y) / static_cast<float>(gapFrames);
      }
    }
    // Faster than anything runs across the picture: two different movers paired up.
    if (std::hypot(s.vx, s.vy) > 0.03f * static_cast<float>(m_height)) s.vx = s.vy = 0.0f;
    // A grazing head or a stepping leg is not a walk: small moves are noise.
    if (std::hypot(s.vx, s.vy) * 10.0f < 0.3f * s.size) s.vx = s.vy = 0.0f;
    // A difference blob spans where the mover was and is: its middle is half a step behind.
    s.x += s.vx * static_cast<float>(gapFrames) / 2;
    s.y += s.vy * static_cast<float>(gapFrames) / 2;
    seen.push_back(s);
  }
  if (m_trace) {
    *m_trace << "frame " << m_frame << " zoom " << m_zoom << ": " << seen.size() << " movers";
    for (size_t i = 0; i < std::min<size_t>(seen.size(), 4); ++i) {
      *m_trace << " (" << std::lround(seen[i].x) << "," << std::lround(seen[i].y) << " size "
               << std::lround(seen[i].size) << ")";
    }
    *m_trace << "\n";
  }
  return seen;
}

std::vector<Sighting> Hunter::stillOnes() const {
  std::vector<Sighting> seen;
  if (!m_colours.ready() || m_lastLook.rgba.empty()) return seen;
  EyeSettings eye;
  eye.minPixels = std::max(4, m_height / 180);
  eye.reach = std::max(2, m_height / 240);
  eye.join = m_height / 80;
  for (const Blob& b :
       groupBlobs(m_colours.likelyPrey(m_lastLook, m_lastMask), m_width, m_height, eye)) {
    const float x = static_cast<float>(b.left + b.right) / 2;
    const float y = static_cast<float>(b.top + b.bottom) / 2;
    if (!nearCorpse(x, y)) seen.push_back({x, y, 0.0f, 0.0f, static_cast<float>(b.size()), true});
  }
  if (m_trace && !seen.empty()) {
    *m_trace << "  " << seen.size() << " still ones, first at " << std::lround(seen[0].x) << ","
             << std::lround(seen[0].y) << "\n";
  }
  return seen;
}

bool Hunter::nearCorpse(float x, float y) const {
  const glm::vec2 heading = headingOf(x, y);
  return std::any_of(m_corpses.begin(), m_corpses.end(), [&](glm::vec2 c) {
    return glm::distance(c, heading) < 0.04f * static_cast<float>(m_height);
  });
}

std::vector<Sighting> Hunter::oddOnes() const {
  std::vector<Sighting> seen;
  if (m_zoom == 0 || m_lastLook.rgba.empty()) return seen;
  const Frame& f = m_lastLook;
  const float h = static_cast<float>(m_height);
  const float cx = static_cast<float>(m_width) / 2, cy = h / 2;
  const float radius = (kScopeRadius - 0.03f) * h;
  std::vector<uint8_t> odd(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
  std::vector<uint8_t> channel[3];
  for (int y = static_cast<int>(cy - radius); y < static_cast<int>(cy + radius); ++y) {
    const float half = std::sqrt(std::max(0.0f, radius * radius - (y - cy) * (y - cy)));
    const int x0 = static_cast<int>(cx - half), x1 = static_cast<int>(cx + half);
    for (auto& c : channel) c.clear();
    for (int x = x0; x < x1; x += 2) {
      const size_t i = static_cast<size_t>(y * m_width + x);
      if (m_lastMask[i]) continue;
      for (int k = 0; k < 3; ++k) channel[k].push_back(f.rgba[i * 4 + static_cast<size_t>(k)]);
    }
    if (channel[0].size() < 16) continue;
    int median[3];
    for (int k = 0; k < 3; ++k) {
      auto mid = channel[k].begin() + static_cast<std::ptrdiff_t>(channel[k].size() / 2);
      std::nth_element(channel[k].begin(), mid, channel[k].end());
      median[k] = *mid;
    }
    const int threshold = std::max(10, std::max({median[0], median[1], median[2]}) / 5);
    for (int x = x0; x < x1; ++x) {
      const size_t i = static_cast<size_t>(y * m_width + x);
      if (m_lastMask[i]) continue;
      const uint8_t* p = &f.rgba[i * 4];
      const int d = std::max(
          {std::abs(p[0] - median[0]), std::abs(p[1] - median[1]), std::abs(p[2] - median[2])});
      if (d > threshold) odd[i] = 1;
    }
  }
  EyeSettings eye;
  eye.minPixels = std::max(6, m_height / 100);
  eye.reach = std::max(2, m_height / 240);
  eye.join = m_height / 120;
  for (const Blob& b : groupBlobs(std::move(odd), m_width, m_height, eye)) {
    const int w = b.right - b.left + 1, bh = b.bottom - b.top + 1;
    const float size = static_cast<float>(b.size());
    // Animals are about as wide as tall or wider; trees are taller than wide.
    const bool shaped =
        size >= 0.012f * h && size <= 0.15f * h && w * 5 >= bh * 4 && b.pixels * 10 >= w * bh * 3;
    const float x = static_cast<float>(b.left + b.right) / 2;
    const float y = static_cast<float>(b.top + b.bottom) / 2;
    if (shaped && !nearCorpse(x, y)) seen.push_back({x, y, 0.0f, 0.0f, size, true});
  }
  if (m_trace && !seen.empty()) {
    *m_trace << "  " << seen.size() << " odd ones, first at " << std::lround(seen[0].x) << ","
             << std::lround(seen[0].y) << "\n";
  }
  return seen;
}

glm::vec2 Hunter::headingOf(float x, float y) const {
  const glm::vec2 off(x - static_cast<float>(m_width) / 2, y - static_cast<float>(m_height) / 2);
  return m_heading + off / kMagnification[m_zoom];
}

// The mover to go for: the nearest to the crosshair, bigger ones counting as nearer; none
// beyond `maxDistance` pixels, none where the last kill still lies or falls.
std::optional<Sighting> Hunter::pick(const std::vector<Sighting>& seen, float maxDistance) const {
  const float cx = static_cast<float>(m_width) / 2, cy = static_cast<float>(m_height) / 2;
  const bool freshKill = m_frame - m_killAt < 90;
  std::optional<Sighting> best;
  float bestScore = 0.0f;
  for (const Sighting& s : seen) {
    const float d = std::hypot(s.x - cx, s.y - cy);
    if (d > maxDistance) continue;
    if (freshKill && std::abs(s.x - cx) < 0.08f * static_cast<float>(m_height) &&
        s.y > cy - 0.08f * static_cast<float>(m_height)) {
      continue;
    }
    // What drops straight down is a bird already shot, falling.
    if (s.vy > 2.0f * std::abs(s.vx) && s.vy > 0.002f * static_cast<float>(m_height)) continue;
    const float score = d - 4.0f * s.size;
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

bool Hunter::inView(const Sighting& s) const {
  return s.x >= 0 && s.y >= 0 && s.x < static_cast<float>(m_width) &&
         s.y < static_cast<float>(m_height);
}

void Hunter::tap(engine::Vec2 at) {
  m_input.tap(at, 1);
  advance(2);
}

engine::Vec2 Hunter::fireButton() const {
  const engine::GameObject* o = m_world.find("/Canvas/Hud/Fire");
  const auto* b = o ? o->getComponent<ui::Button>() : nullptr;
  return b ? centreOf(ui::screenRectOf(*o, b->rect)) : engine::Vec2(m_width - 80, m_height - 80);
}

engine::Vec2 Hunter::zoomButton() const {
  const engine::GameObject* o = m_world.find("/Canvas/Hud/Zoom");
  const auto* p = o ? o->getComponent<ui::ScreenPicture>() : nullptr;
  return p ? centreOf(p->screenRect()) : engine::Vec2(m_width - 80, m_height - 200);
}

engine::Vec2 Hunter::startButton() const {
  const engine::GameObject* o = m_world.find("/Canvas/Intro/Start");
  const auto* b = o ? o->getComponent<ui::Button>() : nullptr;
  return b ? centreOf(ui::screenRectOf(*o, b->rect))
           : engine::Vec2(m_width / 2, m_height / 2 + m_height / 9);
}

int Hunter::turnFrames(float dx, float dy) const {
  const float perFrame = m_settings.screensPerSecond * static_cast<float>(m_width) * kFrameSeconds;
  return std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / perFrame)));
}

int Hunter::turn(float dx, float dy) {
  // Dragging right turns right and dragging down looks down.
  const glm::vec2 drag = glm::vec2(dx / m_gain, dy / m_gainY);
  if (m_memory) {
    m_memory->x -= dx;
    m_memory->y -= dy;
  }
  m_heading += glm::vec2(dx, dy) / kMagnification[m_zoom];
  const float stroke = 0.35f * static_cast<float>(m_width);  // one finger stroke, then lift
  const float perFrame =
      m_settings.screensPerSecond * static_cast<float>(m_width) * kFrameSeconds / m_gain;
  const glm::vec2 start(0.22f * static_cast<float>(m_width), 0.5f * static_cast<float>(m_height));
  glm::vec2 left = drag;
  int frames = 0;
  while (glm::length(left) > 0.25f) {
    const float length = std::min(glm::length(left), stroke);
    const glm::vec2 part = left * (length / glm::length(left));
    // Up or down strokes start where they have room.
    glm::vec2 at = start - glm::vec2(0.0f, part.y / 2);
    m_input.touchBegin(0, at);
    advance(1);
    ++frames;
    const int steps = std::max(1, static_cast<int>(std::ceil(length / perFrame)));
    for (int i = 1; i <= steps; ++i) {
      m_input.touchMove(0, at + part * (static_cast<float>(i) / static_cast<float>(steps)));
      advance(1);
      ++frames;
    }
    m_input.touchEnd(0, at + part);
    advance(1);
    ++frames;
    left -= part;
  }
  return frames;
}

// ---------------------------------------------------------------- the hunt

void Hunter::startMission() {
  advance(30);  // the intro is read
  tap(startButton());
  advance(30);
}

// How far the picture moves for a drag, learnt from one small turn and back.
void Hunter::calibrate() {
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
  Frame before = capture();
  stroke({drag, 0.0f});
  Frame after = capture();
  const int across =
      horizontalShift(before, after, m_width / 6, m_height * 38 / 100, m_height * 62 / 100);
  if (across < 0) m_gain = static_cast<float>(-across) / drag;
  stroke({-drag, drag});
  before = capture();
  stroke({0.0f, -drag});
  after = capture();
  const int down =
      verticalShift(before, after, m_height / 6, m_width * 30 / 100, m_width * 65 / 100);
  m_gainY = down > 0 ? static_cast<float>(down) / drag : m_gain;
  if (m_trace) {
    *m_trace << "calibration: the picture moves " << m_gain << " px across and " << m_gainY
             << " px up or down per drag px\n";
  }
}

void Hunter::setZoom(int level) {
  const int from = m_zoom;
  while (m_zoom != level) {
    // Taps in consecutive frames are one press of the scope button: leave a frame between.
    tap(zoomButton());
    advance(1);
    m_zoom = (m_zoom + 1) % 3;
  }
  if (m_memory) {
    // The scope magnifies about the crosshair.
    const float k = kMagnification[m_zoom] / kMagnification[from];
    const float cx = static_cast<float>(m_width) / 2, cy = static_cast<float>(m_height) / 2;
    m_memory->x = cx + (m_memory->x - cx) * k;
    m_memory->y = cy + (m_memory->y - cy) * k;
    m_memory->size *= k;
  }
}

void Hunter::remember(const Sighting& s) {
  m_memory = s;
  m_memory->vx = m_memory->vy = 0.0f;
  m_memoryAt = m_frame;
}

void Hunter::play(long long maxFrames) {
  m_lastFrame = maxFrames;
  try {
    startMission();
    calibrate();
    // The search goes through the scope's first step, where what is far off still shows: first
    // the opening view (the level shows where to look), then a little either side of it, then on
    // round. After a kill it starts again from there, where the rest of a herd is.
    setZoom(1);
    const float step = 0.35f * static_cast<float>(m_width);  // unzoomed pixels between views
    float origin = 0.0f;
    int sweep = 0;
    int shotsBefore = 0;
    while (true) {
      // Slow movers show over a longer look: the first views are watched for longer.
      const int gap = sweep < 3 ? 2 * m_settings.lookGapFrames : m_settings.lookGapFrames;
      const std::vector<Sighting> seen = look(gap);
      std::optional<Sighting> target = pick(seen, static_cast<float>(m_width));
      // What it went for last and still stands where it was.
      if (!target && m_memory && !m_memory->still && m_frame - m_memoryAt < kMemoryFrames &&
          inView(*m_memory)) {
        target = m_memory;
      }
      if (!target) m_memory.reset();
      // Something with the prey's colours standing still, or else anything that stands out.
      if (!target) target = pick(stillOnes(), static_cast<float>(m_width));
      if (!target && !m_colours.ready()) target = pick(oddOnes(), static_cast<float>(m_width));
      if (target) {
        engage(*target);
        if (m_corpseCount != shotsBefore) {
          shotsBefore = m_corpseCount;
          origin = m_heading.x;
          sweep = 0;
        }
        continue;
      }
      // Nothing here: on to the next view, back at the opening view's height.
      ++sweep;
      if (sweep == 3 && m_shots == 0) {
        // Nothing moved in or beside the opening view: a shot into the landscape there startles
        // what stands still (a herd flees, predators come on), as a hunter who sees nothing does.
        turn((origin - m_heading.x) * kMagnification[m_zoom],
             -m_heading.y * kMagnification[m_zoom]);
        tap(fireButton());
        ++m_shots;
        if (m_trace) *m_trace << "frame " << m_frame << ": a shot to startle\n";
        advance(20);
        sweep = 0;
        continue;
      }
      const int views = sweep == 1 ? -1 : sweep == 2 ? 1 : sweep - 1;
      const float next = origin + step * static_cast<float>(views);
      setZoom(1);
      turn((next - m_heading.x) * kMagnification[m_zoom], -m_heading.y * kMagnification[m_zoom]);
      if (sweep > 12) sweep = 0;
    }
  } catch (const Over&) {
  }
}

bool Hunter::engage(const Sighting& first) {
  const float h = static_cast<float>(m_height);
  const float cx = static_cast<float>(m_width) / 2, cy = h / 2;
  const long long seenAt = m_frame;
  const glm::vec2 heading = headingOf(first.x, first.y);
  remember(first);
  const int reaction = static_cast<int>(std::lround(m_settings.reactionSeconds / kFrameSeconds));
  advance(reaction);
  // Bring it to the crosshair where it will be when the turn ends.
  const float ahead = static_cast<float>(m_frame - seenAt);
  float tx = first.x + first.vx * ahead, ty = first.y + first.vy * ahead;
  const int frames = turnFrames(tx - cx, ty - cy);
  tx += first.vx * static_cast<float>(frames);
  ty += first.vy * static_cast<float>(frames);
  turn(tx - cx, ty - cy);

  // Zoom until it reads, then look again closely and shoot.
  const float apparent = first.size / kMagnification[m_zoom];
  int want = m_zoom;
  while (want < 2 && apparent * kMagnification[want] < kShootableSize * h) ++want;
  setZoom(want);
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::vector<Sighting> seen = look(m_settings.aimGapFrames);
    auto target = pick(seen, 0.25f * h);
    if (!target) target = pick(stillOnes(), 0.25f * h);
    if (!target && !m_colours.ready()) target = pick(oddOnes(), 0.25f * h);
    if (!target && m_memory && !m_memory->still && m_frame - m_memoryAt < kMemoryFrames &&
        inView(*m_memory)) {
      target = m_memory;
    }
    if (!target) {
      // A still thing that came to nothing when looked at closely is no prey.
      if (first.still) m_corpses.push_back(heading);
      m_memory.reset();
      return false;
    }
    remember(*target);
    if (aimAndFire(*target, m_frame, attempt == 0)) return true;
  }
  if (first.still) m_corpses.push_back(heading);
  return false;
}

bool Hunter::aimAndFire(const Sighting& seen, long long seenAt, bool react) {
  const float h = static_cast<float>(m_height);
  const float cx = static_cast<float>(m_width) / 2, cy = h / 2;
  std::normal_distribution<float> error(0.0f, m_settings.aimError * h);
  if (react) advance(static_cast<int>(std::lround(m_settings.reactionSeconds / kFrameSeconds)));
  const float ahead = static_cast<float>(m_frame - seenAt);
  // Where it will be when the bullet gets there: after the turn, the tap and the flight.
  const float lead = ahead + 2.0f + kLeadSeconds / kFrameSeconds;
  float tx = seen.x + seen.vx * lead, ty = seen.y + seen.vy * lead;
  const int frames = turnFrames(tx - cx, ty - cy);
  tx += seen.vx * static_cast<float>(frames) + error(m_random);
  ty += seen.vy * static_cast<float>(frames) + error(m_random);
  if (m_trace) *m_trace << "aim: " << tx - cx << ", " << ty - cy << " off the crosshair\n";
  // Far off the crosshair: bring it closer and look again before the shot.
  const bool close = std::hypot(tx - cx, ty - cy) < std::max(0.45f * seen.size, 0.006f * h);
  turn(tx - cx, ty - cy);
  if (!close) return false;
  tap(fireButton());
  ++m_shots;
  if (m_trace) *m_trace << "frame " << m_frame << ": shot " << m_shots << "\n";
  watchShot(seen.still);
  return true;
}

// After the shot: a hit cuts to the close-up; the hunter waits for its own view to come back.
void Hunter::watchShot(bool shotAtStill) {
  const Frame aimed = capture();
  bool cut = false;
  for (int i = 0; i < 8; ++i) {
    advance(4);
    if (changedShare(aimed, capture()) > 0.3f) {
      cut = true;
      break;
    }
  }
  // A shot at something still that did not hit: whatever it is, it is no prey.
  if (!cut && shotAtStill) m_corpses.push_back(m_heading);
  if (!cut) return;
  m_corpses.push_back(m_heading);
  ++m_corpseCount;
  for (int i = 0; i < 60; ++i) {
    advance(6);
    if (changedShare(aimed, capture()) < 0.15f) break;
  }
  m_killAt = m_frame;
  m_memory.reset();
  if (m_trace) *m_trace << "frame " << m_frame << ": back from the close-up\n";
  setZoom(1);
}

}  // namespace hunter
