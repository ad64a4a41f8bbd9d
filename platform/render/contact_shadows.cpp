#include "platform/render/contact_shadows.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace render {

namespace {

// Parts narrower than this lay no patch of their own (eyes, antler tines).
constexpr float kSmallest = 0.03f;
// A low sun's shadows stretch at most this many times a part's height.
constexpr float kLongest = 2.5f;
// Metres between the grid's points: about a terrain cell, so a patch bends with the ground.
constexpr float kGridStep = 2.0f;
constexpr int kMostPoints = 9;  // per side
constexpr float kLift = 0.05f;  // metres above the ground

}  // namespace

bool shadowPatch(const glm::mat4& model, float ground, glm::vec3 towardsLight, float darkness,
                 ShadowPatch& out) {
  const glm::vec3 centre(model[3]);
  const glm::vec3 half = 0.5f * (glm::abs(glm::vec3(model[0])) + glm::abs(glm::vec3(model[1])) +
                                 glm::abs(glm::vec3(model[2])));
  if (std::max(half.x, half.z) < kSmallest || darkness <= 0.0f) return false;
  const float bottom = centre.y - half.y - ground;
  if (centre.y + half.y < ground) return false;
  // The higher above the ground, the fainter: the sky lights the ground under it from the sides.
  const float reach = 2.0f + 4.0f * std::max(half.x, half.z);
  if (bottom > reach) return false;
  const float contact = 1.0f - std::max(bottom, 0.0f) / reach;

  const glm::vec2 level(towardsLight.x, towardsLight.z);
  const float spread = glm::length(level);
  const float stretch =
      towardsLight.y > 0.0f ? std::min(spread / towardsLight.y, kLongest) : kLongest;
  out.along = spread > 1e-4f ? -level / spread : glm::vec2(1.0f, 0.0f);
  const float height = std::max(centre.y - ground, 0.0f);
  out.centre = glm::vec2(centre.x, centre.z) + out.along * (height * stretch);
  const float alongExtent = std::abs(out.along.x) * half.x + std::abs(out.along.y) * half.z;
  const float acrossExtent = std::abs(out.along.y) * half.x + std::abs(out.along.x) * half.z;
  // The soft rim reaches a little past the part's own outline.
  out.halfLength = 1.25f * (alongExtent + half.y * stretch) + 0.1f;
  out.halfWidth = 1.25f * acrossExtent + 0.1f;
  out.darkness = darkness * (0.35f + 0.65f * contact);
  return true;
}

void appendShadowMesh(const ShadowPatch& patch, const std::function<float(float, float)>& groundAt,
                      std::vector<ShadowVertex>& vertices, std::vector<unsigned>& indices) {
  const auto pointsFor = [](float half) {
    return std::clamp(static_cast<int>(std::ceil(2.0f * half / kGridStep)) + 1, 2, kMostPoints);
  };
  const int nu = pointsFor(patch.halfLength);
  const int nv = pointsFor(patch.halfWidth);
  const glm::vec2 across(-patch.along.y, patch.along.x);
  const auto first = static_cast<unsigned>(vertices.size());
  for (int j = 0; j < nv; ++j) {
    const float v = -1.0f + 2.0f * static_cast<float>(j) / static_cast<float>(nv - 1);
    for (int i = 0; i < nu; ++i) {
      const float u = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(nu - 1);
      const glm::vec2 p =
          patch.centre + patch.along * (u * patch.halfLength) + across * (v * patch.halfWidth);
      vertices.push_back({{p.x, groundAt(p.x, p.y) + kLift, p.y}, {u, v}, patch.darkness});
    }
  }
  for (int j = 0; j + 1 < nv; ++j) {
    for (int i = 0; i + 1 < nu; ++i) {
      const unsigned a = first + static_cast<unsigned>(j * nu + i);
      const unsigned b = a + 1;
      const unsigned c = a + static_cast<unsigned>(nu);
      const unsigned d = c + 1;
      indices.insert(indices.end(), {a, b, d, a, d, c});
    }
  }
}

}  // namespace render
