#include "tools/make_terrain/ground_props.h"

#include "tools/make_terrain/heightfield.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace terrain {

namespace {

constexpr float kPlayable = 200.0f;     // metres from the centre on either axis
constexpr float kGroundMargin = 30.0f;  // metres kept clear around an animal ground
constexpr float kSightStart = 4.0f;     // metres each side of the eye kept clear
constexpr float kBeyondGround = 1.6f;   // how far past a ground its sight cone reaches
constexpr float kSpacing = 7.0f;        // least metres between two props
constexpr float kFlattest = 0.8f;       // least normal.y a prop stands on
constexpr int kRocks = 30;
constexpr int kBushesAroundVantage = 10;
constexpr int kBushesOnHills = 10;
constexpr float kBushRingInner = 9.0f;  // metres from a vantage point's centre
constexpr float kBushRingOuter = 26.0f;

constexpr unsigned kRockColours[] = {0x7a746c, 0x6d6a66, 0x857b6e, 0x66625c};
constexpr unsigned kBushColours[] = {0x2f5226, 0x3b5e2a, 0x46682f, 0x344f2a};

class Random {
 public:
  explicit Random(uint32_t seed) : m_state(seed * 0x9E3779B1u + 0x7F4A7C15u) {}
  float next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
  }
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  uint32_t m_state;
};

bool isVantage(const FlatDisc& d) {
  return d.raise > 0.0f;
}

// Whether a prop of this reach (metres from its centre) may stand at p: off the animal grounds
// and outside the cone of sight from each vantage point to the ground it looks over, which
// widens from the vantage to the ground's far side (and a little beyond, where fleeing animals
// run).
bool clearOfSightLines(const TerrainRecipe& r, glm::vec2 p, float reach) {
  for (const FlatDisc& d : r.discs) {
    const float from = glm::distance(p, glm::vec2(d.x, d.z));
    if (!isVantage(d) && from < d.radius + kGroundMargin + reach) return false;
  }
  // The ramps join each vantage point to the grounds it looks over.
  for (const Ramp& ramp : r.ramps) {
    const FlatDisc& v = r.discs[static_cast<size_t>(ramp.from)];
    const FlatDisc& g = r.discs[static_cast<size_t>(ramp.to)];
    const glm::vec2 from(v.x, v.z);
    const glm::vec2 line = glm::vec2(g.x, g.z) - from;
    const float length = glm::length(line);
    const float t = glm::dot(p - from, line) / (length * length);
    if (t <= 0.0f || t > kBeyondGround) continue;
    const float off = std::abs(line.x * (p.y - from.y) - line.y * (p.x - from.x)) / length;
    if (off < kSightStart + (g.radius + kGroundMargin) * t + reach) return false;
  }
  return true;
}

glm::vec3 groundNormal(const TerrainRecipe& r, const std::vector<float>& h, float x, float z) {
  const float e = 1.5f;
  return glm::normalize(glm::vec3(groundHeight(r, h, x - e, z) - groundHeight(r, h, x + e, z),
                                  2.0f * e,
                                  groundHeight(r, h, x, z - e) - groundHeight(r, h, x, z + e)));
}

struct Placer {
  const TerrainRecipe& recipe;
  const std::vector<float>& heights;
  std::vector<Prop> props;

  bool fits(glm::vec2 p, float reach) const {
    if (std::abs(p.x) > kPlayable || std::abs(p.y) > kPlayable) return false;
    if (!clearOfSightLines(recipe, p, reach)) return false;
    if (groundNormal(recipe, heights, p.x, p.y).y < kFlattest) return false;
    return std::none_of(props.begin(), props.end(), [&](const Prop& o) {
      return glm::distance(p, glm::vec2(o.x, o.z)) < kSpacing;
    });
  }

  void add(PropKind kind, glm::vec2 p, Random& random, float size) {
    Prop prop;
    prop.kind = kind;
    prop.x = p.x;
    prop.z = p.y;
    prop.y = groundHeight(recipe, heights, p.x, p.y);
    prop.yaw = random.between(0.0f, 360.0f);
    prop.width = size;
    prop.depth = size * random.between(0.7f, 1.0f);
    if (kind == PropKind::Rock) {
      prop.height = size * random.between(0.45f, 0.7f);
      prop.colour = kRockColours[static_cast<size_t>(random.next() * 4.0f) % 4];
    } else {
      prop.height = size * random.between(0.65f, 0.85f);
      prop.colour = kBushColours[static_cast<size_t>(random.next() * 4.0f) % 4];
    }
    props.push_back(prop);
  }
};

}  // namespace

float groundHeight(const TerrainRecipe& r, const std::vector<float>& heights, float x, float z) {
  const int n = r.samples;
  const float cell = r.extent / static_cast<float>(n - 1);
  const float fx = std::clamp((x + 0.5f * r.extent) / cell, 0.0f, static_cast<float>(n - 1));
  const float fz = std::clamp((z + 0.5f * r.extent) / cell, 0.0f, static_cast<float>(n - 1));
  const int c = std::min(static_cast<int>(fx), n - 2);
  const int row = std::min(static_cast<int>(fz), n - 2);
  const float u = fx - static_cast<float>(c), v = fz - static_cast<float>(row);
  const auto at = [&](int cc, int rr) { return heights[static_cast<size_t>(rr * n + cc)]; };
  const float h00 = at(c, row), h10 = at(c + 1, row), h01 = at(c, row + 1),
              h11 = at(c + 1, row + 1);
  // Split from (c + 1, r) to (c, r + 1), as the heightfield splits its cells.
  if (u + v <= 1.0f) return h00 + u * (h10 - h00) + v * (h01 - h00);
  return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

std::vector<Prop> placeProps(const TerrainRecipe& recipe) {
  const std::vector<float> heights = buildHeights(recipe);
  Placer placer{recipe, heights, {}};
  Random random(recipe.seed * 31u + 5u);
  for (const FlatDisc& d : recipe.discs) {
    if (!isVantage(d)) continue;
    for (int placed = 0, tries = 0; placed < kBushesAroundVantage && tries < 400; ++tries) {
      const float angle = random.between(0.0f, 6.2831853f);
      const float along = random.between(kBushRingInner, kBushRingOuter);
      const glm::vec2 p(d.x + along * std::cos(angle), d.z + along * std::sin(angle));
      const float size = random.between(1.0f, 1.9f);
      if (!placer.fits(p, 0.5f * size)) continue;
      placer.add(PropKind::Bush, p, random, size);
      ++placed;
    }
  }
  const auto scatter = [&](PropKind kind, int count, float low, float high) {
    for (int placed = 0, tries = 0; placed < count && tries < 4000; ++tries) {
      // Two draws in two statements: as constructor arguments their order would be the
      // compiler's (the committed layouts draw the second coordinate first).
      const float y = random.between(-kPlayable, kPlayable);
      const float x = random.between(-kPlayable, kPlayable);
      const glm::vec2 p(x, y);
      // Mostly small stones, now and then a boulder.
      const float size = glm::mix(low, high, std::pow(random.next(), 2.0f));
      if (!placer.fits(p, 0.5f * size)) continue;
      placer.add(kind, p, random, size);
      ++placed;
    }
  };
  scatter(PropKind::Bush, kBushesOnHills, 1.0f, 2.0f);
  scatter(PropKind::Rock, kRocks, 0.6f, 2.6f);
  return placer.props;
}

std::string propsYaml(const std::vector<Prop>& props, const std::string& scene) {
  std::string out = "# The rocks and bushes of " + scene +
                    ", written by make_ground from the level's terrain recipe\n"
                    "# (tools/make_terrain): change the recipe or the tool and run the "
                    "`ground_props` target.\n"
                    "object:\n  name: Ground\n  children:\n";
  char line[512];
  int rocks = 0, bushes = 0;
  for (const Prop& p : props) {
    const bool rock = p.kind == PropKind::Rock;
    // Rocks sink a third into the ground so no edge floats on a slope.
    const float centre = rock ? p.y + p.height * 0.17f : p.y;
    std::snprintf(line, sizeof line,
                  "    - name: %s%d\n      position: [%.2f, %.2f, %.2f]\n"
                  "      rotation: [0, %.1f, 0]\n",
                  rock ? "Rock" : "Bush", rock ? ++rocks : ++bushes, p.x, centre, p.z, p.yaw);
    out += line;
    if (rock) {
      std::snprintf(line, sizeof line,
                    "      components:\n"
                    "        - {type: ModelPart, shape: ellipsoid, size: [%.2f, %.2f, %.2f], "
                    "color: \"#%06x\"}\n"
                    "        - {type: BoxCollider, size: [%.2f, %.2f, %.2f]}\n",
                    p.width, p.height, p.depth, p.colour, 0.8f * p.width, 0.8f * p.height,
                    0.8f * p.depth);
      out += line;
    } else {
      // A crown and a smaller lobe beside it, both resting on the ground.
      std::snprintf(line, sizeof line,
                    "      children:\n"
                    "        - name: Crown\n"
                    "          components: [{type: ModelPart, shape: ellipsoid, size: [%.2f, "
                    "%.2f, %.2f], offset: [0, %.2f, 0], color: \"#%06x\"}]\n"
                    "        - name: Lobe\n"
                    "          position: [%.2f, 0, %.2f]\n"
                    "          components: [{type: ModelPart, shape: ellipsoid, size: [%.2f, "
                    "%.2f, %.2f], offset: [0, %.2f, 0], color: \"#%06x\"}]\n",
                    p.width, p.height, p.depth, 0.4f * p.height, p.colour, 0.4f * p.width,
                    0.2f * p.depth, 0.65f * p.width, 0.7f * p.height, 0.65f * p.depth,
                    0.3f * p.height, p.colour + 0x060806);
      out += line;
    }
  }
  return out;
}

std::string propsFile(const LevelTerrain& level) {
  std::string name = level.file;
  return name.substr(0, name.rfind('.')) + ".yaml";
}

}  // namespace terrain
