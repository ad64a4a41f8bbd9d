// The level's score holder: one point per ragdoll death. Nothing in the game reads it.
#pragma once

#include "platform/engine/component_of.h"

#include <cstdint>

namespace level {

class GUI_Score : public engine::ComponentOf<GUI_Score> {
 public:
  // Its static, the score, is the world's PlayState::score.
  static void describe(engine::Binding<GUI_Score>& b);

  void onAwake() override;
};

}  // namespace level
