#include "platform/render/activity_spinner.h"

#include "platform/engine/world.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace render {

namespace {

// Ring radius as a fraction of the screen's shorter side, for the small style.
constexpr float kSmallRadius = 0.03f;
constexpr float kDotToRadius = 0.3f;      // a dot's width against the ring's radius
constexpr float kDotWaist = 0.6f;         // a dot's bars' width against the dot's own
constexpr float kPlateToRadius = 1.9f;    // the plate's half width against the ring's radius
constexpr float kStepsPerSecond = 12.0f;  // one turn a second
constexpr glm::vec4 kPlate{0.05f, 0.06f, 0.045f, 0.8f};
constexpr glm::vec4 kDot{0.95f, 0.9f, 0.78f, 1.0f};
constexpr float kDimmest = 0.15f;  // alpha of the dot furthest behind the lit one

// Counts the scenes the world has loaded: a system hears of every load that replaced a scene.
struct SceneLoadCount : engine::System {
  void sceneUnloaded() override { ++loads; }
  int loads = 0;
};

}  // namespace

std::vector<SpinnerQuad> spinnerQuads(engine::IndicatorStyle style, double seconds, int width,
                                      int height) {
  const float shorter = static_cast<float>(std::min(width, height));
  const float radius =
      shorter * kSmallRadius * (style == engine::IndicatorStyle::Large ? 2.0f : 1.0f);
  const float cx = static_cast<float>(width) * 0.5f;
  const float cy = static_cast<float>(height) * 0.5f;
  const float plate = radius * kPlateToRadius;
  const float dot = radius * kDotToRadius;

  std::vector<SpinnerQuad> quads;
  quads.push_back({{cx - plate, cy - plate, 2.0f * plate, 2.0f * plate}, kPlate});
  const int lit =
      static_cast<int>(std::floor(std::max(0.0, seconds) * kStepsPerSecond)) % kSpinnerDots;
  for (int i = 0; i < kSpinnerDots; ++i) {
    // Clockwise from the top, as the screen's y points down.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSpinnerDots;
    const float x = cx + radius * std::sin(angle);
    const float y = cy - radius * std::cos(angle);
    const int behind = (lit - i + kSpinnerDots) % kSpinnerDots;
    const float fade = 1.0f - static_cast<float>(behind) / static_cast<float>(kSpinnerDots - 1);
    glm::vec4 colour = kDot;
    colour.a = kDimmest + (1.0f - kDimmest) * fade;
    // Two overlapping bars with the corners left out read as a round dot at this size.
    const float narrow = dot * kDotWaist;
    quads.push_back({{x - dot * 0.5f, y - narrow * 0.5f, dot, narrow}, colour});
    quads.push_back({{x - narrow * 0.5f, y - dot * 0.5f, narrow, dot}, colour});
  }
  return quads;
}

SpinnerWatch::SpinnerWatch(engine::World& world)
    : m_world(world), m_seenStarts(world.app().indicator().starts) {
  auto* count = world.system<SceneLoadCount>();
  if (!count) count = &world.addSystem(std::make_unique<SceneLoadCount>());
  m_loads = &count->loads;
}

std::optional<SpinnerWatch::Shown> SpinnerWatch::beforeDraw() {
  const engine::ActivityIndicator& indicator = m_world.app().indicator();
  if (indicator.started && indicator.starts != m_seenStarts) {
    m_seenStarts = indicator.starts;
    m_shown = true;
    m_loadsAtStart = *m_loads;
    m_startedAt = m_world.realtime();
  }
  if (!m_shown) return std::nullopt;
  const Shown shown{indicator.style, m_world.realtime() - m_startedAt};
  if (*m_loads != m_loadsAtStart) m_shown = false;
  return shown;
}

}  // namespace render
