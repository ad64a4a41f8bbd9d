// How low on the screen the sky can show, so the renderer shades it only in the rows above.
//
// Seen from above a terrain, a ray that passes below some point of the ground has met the ground
// before it. So along each of kDirections compass directions the steepest rise to a point at or
// below the ground (the lowest corner of each cell the direction crosses) bounds from below the
// elevations at which the sky can be seen that way; between two sampled directions the bound
// drops by as much as the ground's steepest slope allows. Projected through the view, the bound
// gives the lowest framebuffer row the sky can reach.
//
// The bound holds for a camera above the ground of a terrain it stands over, with no roll and a
// pitch at which every column of pixels rises steadily; otherwise the sky may show anywhere. The
// ground profile is worked out again only when the eye or the terrains change.
#pragma once

#include "platform/physics/heightmap.h"
#include "platform/render/world_view.h"

#include <array>
#include <memory>
#include <vector>

namespace physics {
class Terrain;
}

namespace render {

class Camera;

class SkyBound {
 public:
  static constexpr int kDirections = 128;
  // Rows kept below the projected bound, for the few hundredths of a degree the drawn sky's
  // edge may differ from the bound between sampled directions.
  static constexpr int kPadRows = 8;

  // The lowest row (0 at the bottom, as glScissor counts) of a `height`-row framebuffer in which
  // the sky can show through `terrains` seen by `camera` in `view`: 0 when it may show anywhere,
  // `height` when nowhere.
  int lowestRow(const std::vector<physics::Terrain*>& terrains, const Camera& camera,
                const WorldView& view, int height);

 private:
  struct Ground {
    std::shared_ptr<const physics::Heightmap> map;
    glm::vec3 origin;  // world position of sample (0, 0) at height 0
    float slope;       // the steepest rise of its surface, metres per metre
  };

  // The steepest rise (tangent of the elevation) to the ground along each direction from `eye`;
  // false when no terrain is under the eye with room for the near plane above it.
  bool profile(glm::vec3 eye, float nearClip, float farClip);
  const Ground& groundOf(const physics::Terrain& terrain,
                         std::shared_ptr<const physics::Heightmap> map);

  std::vector<Ground> m_grounds;  // the terrains of the last frame, in their order
  glm::vec3 m_eye{0.0f};
  bool m_known = false;  // the profile below is of m_grounds seen from m_eye
  bool m_bounded = false;
  float m_slope = 0.0f;  // the steepest of the grounds bounding the profile
  std::array<float, kDirections> m_rise{};
};

}  // namespace render
