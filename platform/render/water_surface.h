// A still water surface (a pond, a lake): a level rectangle centred on its object, `size`
// metres along X and Z, drawn with small moving ripples, the sky's tint mirrored more the
// flatter it is seen, and the sun's glint. Only drawn: it stops no bullet and no ray.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component_of.h"

namespace render {

class WaterSurface : public engine::ComponentOf<WaterSurface> {
 public:
  static void describe(engine::Binding<WaterSurface>& b);

  engine::Vec3 size{10.0f, 0.0f, 10.0f};         // metres along X and Z; Y is not used
  engine::Color color{0.1f, 0.24f, 0.3f, 1.0f};  // looking straight down into it
  float rippleSize = 1.6f;                       // metres between ripple crests
  float rippleSpeed = 0.35f;                     // metres a second the ripples drift
};

}  // namespace render
