/*
 * Ties each grass setting to the name the engine's binding knows it by, so every string here must
 * stay paired with its own member.
 */
#include "platform/render/ground_cover.h"

#include "platform/engine/component_type.h"

namespace render {

void GroundCover::describe(engine::Binding<GroundCover>& b) {
  b.name("GroundCover")
      .field("grassRadius", &GroundCover::grassRadius)
      .field("grassDensity", &GroundCover::grassDensity)
      .field("grassHeight", &GroundCover::grassHeight)
      .field("clearAngle", &GroundCover::clearAngle)
      .field("grassColor", &GroundCover::grassColor)
      .field("dryColor", &GroundCover::dryColor);
}

}  // namespace render
