/*
 * Registers the four tunable values of a water surface under the field names by which the engine
 * binds them.
 */
#include "platform/render/water_surface.h"

#include "platform/engine/component_type.h"

namespace render {

void WaterSurface::describe(engine::Binding<WaterSurface>& b) {
  b.name("WaterSurface")
      .field("size", &WaterSurface::size)
      .field("color", &WaterSurface::color)
      .field("rippleSize", &WaterSurface::rippleSize)
      .field("rippleSpeed", &WaterSurface::rippleSpeed);
}

}  // namespace render
