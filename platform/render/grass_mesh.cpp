/*
 * Scatters grass over the ground cells around the eye and returns it as loose triangles, three
 * vertices a blade. Each cell seeds its own random sequence, which decides the number of tufts and
 * then their place, height, colour and blades. A tuft is dropped when it lies too far out, rises
 * too near the horizon or stands on too steep a slope, with the cheap distance test made before
 * the heightmap is read.
 */
#include "platform/render/grass_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace render {

namespace {

// The same tufts grow in the same places whenever the grass is rebuilt: every random choice
// comes from the ground cell and the tuft's number in it.
struct CellRandom {
  uint32_t state;
  CellRandom(int x, int z)
      : state(static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(z) * 0xD8163841u) {}
  // The top 24 bits fit a float exactly, so the result runs from 0 up to but never reaching 1.
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    state *= 0x2545F491u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

constexpr float kCell = 1.0f;       // metres; each cell draws its own tufts
// About 31 degrees from level.
constexpr float kSteepest = 0.86f;  // least normal.y that grass grows on
constexpr int kBlades = 4;
constexpr float kBladeWidth = 0.12f;  // metres at the root

glm::vec3 toVec(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

std::vector<TerrainVertex> buildGrass(const physics::Heightmap& map, glm::vec3 corner,
                                      const GroundCover& cover, glm::vec3 eye) {
  std::vector<TerrainVertex> out;
  if (cover.grassRadius <= 0.0f || cover.grassDensity <= 0.0f || cover.grassHeight <= 0.0f) {
    return out;
  }
  // The heightmap answers in the Terrain object's own frame.
  const auto ground = [&](float x, float z) {
    return corner.y + map.heightAt(x - corner.x, z - corner.z);
  };
  const float clearSlope = std::tan(glm::radians(cover.clearAngle));
  const float radius = cover.grassRadius;
  const glm::vec3 grass = toVec(cover.grassColor);
  const glm::vec3 dry = toVec(cover.dryColor);
  // floor, not a bare cast, which would round negative positions towards zero: an edge at -2.5
  // belongs to cell -3, not -2.
  const int lowX = static_cast<int>(std::floor((eye.x - radius) / kCell));
  const int highX = static_cast<int>(std::floor((eye.x + radius) / kCell));
  const int lowZ = static_cast<int>(std::floor((eye.z - radius) / kCell));
  const int highZ = static_cast<int>(std::floor((eye.z + radius) / kCell));
  for (int cz = lowZ; cz <= highZ; ++cz) {
    for (int cx = lowX; cx <= highX; ++cx) {
      CellRandom random(cx, cz);
      const float want = cover.grassDensity * kCell * kCell;
      // The fraction becomes a chance: a density of 2.3 gives two tufts, and a third where the
      // draw falls below 0.3.
      const int count = static_cast<int>(want) + (random.next() < want - std::floor(want) ? 1 : 0);
      for (int t = 0; t < count; ++t) {
        const float x = (static_cast<float>(cx) + random.next()) * kCell;
        const float z = (static_cast<float>(cz) + random.next()) * kCell;
        const float keep = random.next();
        const float tall = cover.grassHeight * (0.55f + 0.45f * random.next());
        const float along = glm::distance(glm::vec2(x, z), glm::vec2(eye.x, eye.z));
        // Thins the rim instead of ending it in a hard edge: with a radius of 10 m all pass up to
        // 6 m, about half at 8 m, almost none near 10 m.
        if (along > radius || keep > 1.0f - glm::smoothstep(0.6f * radius, radius, along)) continue;
        const float y = ground(x, z);
        // Nothing that stands up into the band just below the horizon, where distant animals
        // are seen.
        if (along < 0.5f || (y + tall - eye.y) / along > -clearSlope) continue;
        // Height differences across one metre, which is why the upward part is 1. A rise of 0.5
        // per metre gives normal.y 0.89 and passes; 0.6 gives 0.857 and fails.
        const glm::vec3 normal =
            glm::normalize(glm::vec3(ground(x - 0.5f, z) - ground(x + 0.5f, z), 1.0f,
                                     ground(x, z - 0.5f) - ground(x, z + 0.5f)));
        if (normal.y < kSteepest) continue;
        // The product of three draws averages an eighth, so most tufts stay near the grass colour.
        const glm::vec3 colour =
            glm::mix(grass, dry, random.next() * random.next() * random.next());
        const float turn = random.next() * 6.2831853f;
        for (int b = 0; b < kBlades; ++b) {
          // Half a turn is enough, as a blade shows both faces: four blades stand 45 degrees
          // apart.
          const float angle = turn + static_cast<float>(b) * (3.1415927f / kBlades);
          const glm::vec3 across(std::cos(angle), 0.0f, std::sin(angle));
          const glm::vec3 lean(-across.z, 0.0f, across.x);
          const glm::vec3 root(x + 0.04f * lean.x, y - 0.02f, z + 0.04f * lean.z);
          // At most the full height, so no tip rises above the top tested against the horizon.
          const float h = tall * (0.75f + 0.25f * random.next());
          const glm::vec3 tip =
              root + glm::vec3(0.0f, h, 0.0f) + lean * (0.35f * h * random.next());
          const glm::vec3 half = across * (0.5f * kBladeWidth);
          out.push_back({root - half, normal, colour * 0.7f, 0.0f});
          out.push_back({tip, normal, colour * 1.15f, 1.0f});
          out.push_back({root + half, normal, colour * 0.7f, 0.0f});
        }
      }
    }
  }
  return out;
}

}  // namespace render
