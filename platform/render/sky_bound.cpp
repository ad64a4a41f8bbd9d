#include "platform/render/sky_bound.h"

#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <variant>

namespace render {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kNone = -std::numeric_limits<float>::infinity();
// Steps along each sampled direction's arc, so its projection is followed closely.
constexpr int kArcSteps = 4;
// The lowest elevation a bound is taken down to: with no ground on a side, the sky may show
// straight down there.
constexpr float kLowestElevation = glm::radians(-89.0f);
// A camera whose right-hand side tilts more than this (sine) is taken as rolled.
constexpr float kMostRoll = 0.017f;
// A column of pixels rises steadily while tan(pitch) * tan(half the field of view) stays below 1.
constexpr float kMostPitchFactor = 0.9f;
// A view closer to the ground than this many near-plane distances may clip the ground away.
constexpr float kNearClearance = 2.0f;

// The steepest rise of the triangulated surface, split as the terrain mesh splits each cell.
float steepestSlope(const physics::Heightmap& map) {
  const int columns = map.columns();
  const glm::vec2 cell = map.cellSize();
  const std::vector<float>& h = map.heights();
  float steepest = 0.0f;
  for (int r = 0; r + 1 < map.rows(); ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      const float h00 = h[r * columns + c], h10 = h[r * columns + c + 1];
      const float h01 = h[(r + 1) * columns + c], h11 = h[(r + 1) * columns + c + 1];
      const glm::vec2 first{(h10 - h00) / cell.x, (h01 - h00) / cell.y};
      const glm::vec2 second{(h11 - h01) / cell.x, (h11 - h10) / cell.y};
      steepest = std::max({steepest, glm::length(first), glm::length(second)});
    }
  }
  return steepest;
}

// The cell of a heightmap under (x, z) in its own space, or nothing outside it.
std::optional<std::pair<int, int>> cellAt(const physics::Heightmap& map, float x, float z) {
  const glm::vec2 cell = map.cellSize();
  const float width = static_cast<float>(map.columns() - 1) * cell.x;
  const float depth = static_cast<float>(map.rows() - 1) * cell.y;
  if (!(x >= 0.0f && z >= 0.0f && x <= width && z <= depth)) return std::nullopt;
  return std::pair{std::min(static_cast<int>(x / cell.x), map.columns() - 2),
                   std::min(static_cast<int>(z / cell.y), map.rows() - 2)};
}

// The lowest and highest corner of a cell.
std::pair<float, float> cellRange(const physics::Heightmap& map, std::pair<int, int> cell) {
  const int columns = map.columns();
  const std::vector<float>& h = map.heights();
  const auto [c, r] = cell;
  const auto [low, high] = std::minmax({h[r * columns + c], h[r * columns + c + 1],
                                        h[(r + 1) * columns + c], h[(r + 1) * columns + c + 1]});
  return {low, high};
}

// Clips the segment a..b of clip-space points (x, y, w) to the view's sides and to w >= kEpsilon,
// and lowers `lowest` to the lowest y / w of what is left. False when nothing is left.
bool lowerTo(glm::vec3 a, glm::vec3 b, float& lowest) {
  constexpr float kEpsilon = 1e-4f;
  float from = 0.0f, to = 1.0f;
  // Each plane as a distance that is positive inside: w - x, w + x, w - epsilon.
  const auto clip = [&](float da, float db) {
    if (da < 0.0f && db < 0.0f) return false;
    if (da < 0.0f) from = std::max(from, da / (da - db));
    if (db < 0.0f) to = std::min(to, da / (da - db));
    return from <= to;
  };
  if (!clip(a.z - a.x, b.z - b.x) || !clip(a.z + a.x, b.z + b.x) ||
      !clip(a.z - kEpsilon, b.z - kEpsilon)) {
    return false;
  }
  for (const float t : {from, to}) {
    const glm::vec3 p = a + (b - a) * t;
    lowest = std::min(lowest, p.y / std::max(p.z, kEpsilon));
  }
  return true;
}

}  // namespace

const SkyBound::Ground& SkyBound::groundOf(const physics::Terrain& terrain,
                                           std::shared_ptr<const physics::Heightmap> map) {
  const glm::vec3 origin = terrain.transform().position() + map->placement().origin;
  for (const Ground& g : m_grounds) {
    if (g.map == map && g.origin == origin) return g;
  }
  m_known = false;
  const float slope = steepestSlope(*map);
  return m_grounds.emplace_back(Ground{std::move(map), origin, slope});
}

bool SkyBound::profile(glm::vec3 eye, float nearClip, float farClip) {
  m_rise.fill(kNone);
  m_slope = 0.0f;
  bool bounded = false;
  for (const Ground& g : m_grounds) {
    const physics::Heightmap& map = *g.map;
    const glm::vec3 local = eye - g.origin;
    const auto under = cellAt(map, local.x, local.z);
    if (!under || local.y < cellRange(map, *under).second + kNearClearance * nearClip) continue;
    bounded = true;
    m_slope = std::max(m_slope, g.slope);
    const float step = std::min(map.cellSize().x, map.cellSize().y);
    const float reach = 0.5f * farClip;
    for (int i = 0; i < kDirections; ++i) {
      const float azimuth = kTau * static_cast<float>(i) / kDirections;
      const glm::vec2 along{std::sin(azimuth), std::cos(azimuth)};
      for (float t = step; t <= reach; t += step) {
        const auto cell = cellAt(map, local.x + along.x * t, local.z + along.y * t);
        if (!cell) break;
        m_rise[i] = std::max(m_rise[i], (cellRange(map, *cell).first - local.y) / t);
      }
    }
  }
  return bounded;
}

int SkyBound::lowestRow(const std::vector<physics::Terrain*>& terrains, const Camera& camera,
                        const WorldView& view, int height) {
  const size_t before = m_grounds.size();
  std::vector<Ground> seen;
  for (const physics::Terrain* terrain : terrains) {
    if (!terrain->isActiveAndEnabled()) continue;
    const std::optional<physics::ColliderShape> shape = terrain->colliderShape();
    const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
    if (field && field->heightmap) seen.push_back(groundOf(*terrain, field->heightmap));
  }
  if (seen.size() != before) m_known = false;
  m_grounds = std::move(seen);
  const float nearClip = std::max(camera.nearClip, 0.01f);
  if (!m_known || m_eye != view.eye) {
    m_bounded = profile(view.eye, nearClip, std::max(camera.farClip, nearClip * 2.0f));
    m_eye = view.eye;
    m_known = true;
  }
  if (!m_bounded) return 0;

  const glm::vec3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
  const glm::vec3 forward{view.view[0][2], view.view[1][2], view.view[2][2]};
  const float halfField = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f;
  const float pitchTangent =
      std::abs(forward.y) / std::max(glm::length(glm::vec2(forward.x, forward.z)), 1e-6f);
  if (std::abs(right.y) > kMostRoll || pitchTangent * std::tan(halfField) > kMostPitchFactor) {
    return 0;
  }

  const float step = kTau / kDirections;
  const float margin = m_slope * std::tan(0.5f * step);
  float lowest = std::numeric_limits<float>::infinity();
  bool inView = false;
  for (int i = 0; i < kDirections; ++i) {
    const float rise = std::min(m_rise[i], m_rise[(i + 1) % kDirections]) - margin;
    const float elevation = std::max(std::atan(rise), kLowestElevation);
    glm::vec3 previous{0.0f};
    for (int s = 0; s <= kArcSteps; ++s) {
      const float azimuth = step * (static_cast<float>(i) + static_cast<float>(s) / kArcSteps);
      const glm::vec3 direction{std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                                std::cos(elevation) * std::cos(azimuth)};
      const glm::vec4 clip = view.viewProjection * glm::vec4(direction, 0.0f);
      const glm::vec3 point{clip.x, clip.y, clip.w};
      if (s > 0 && lowerTo(previous, point, lowest)) inView = true;
      previous = point;
    }
  }
  if (!inView) return 0;
  const float row = std::floor((0.5f * lowest + 0.5f) * static_cast<float>(height));
  return static_cast<int>(std::clamp(row - kPadRows, 0.0f, static_cast<float>(height)));
}

}  // namespace render
