// The level's score holder: one point per ragdoll death. Nothing in the game reads it.
#pragma once

#include "platform/engine/component_type.h"

#include <cstdint>

namespace level {

class GUI_Score : public engine::ComponentOf<GUI_Score> {
 public:
  static void describe(engine::Binding<GUI_Score>& b) {
    b.name("GUI_Score").staticField("score", &score);
  }

  static int32_t score;

  void onAwake() override { score = 0; }
};

}  // namespace level
