// The pedestal under an animal of the carousel: turns its object about the vertical axis so the
// shown animal is seen from every side.
#pragma once

#include "platform/engine/component_of.h"

namespace menus {

class Turntable : public engine::ComponentOf<Turntable> {
 public:
  static void describe(engine::Binding<Turntable>& b);

  void onUpdate() override;

  float degreesPerSecond = 30.0f;  // positive turns counter-clockwise seen from above
};

}  // namespace menus
