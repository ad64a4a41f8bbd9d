// The loading picture of the classic front end, on an object beside the ui::ScreenPicture it
// shows. A classic picture-button raises LoadingImage.loadingstart right before it loads a scene;
// each LoadingImage then shows its picture until the scene is replaced. When created it lowers
// the flag and hides the picture, so a scene reached that way starts without it.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/engine/world_state.h"

namespace menus {

// LoadingImage's static field; the world keeps it across scene loads.
struct LoadingState {
  bool loadingstart = false;
};

inline LoadingState& loadingState(engine::World& world) {
  return engine::worldState<LoadingState>(world);
}

class LoadingImage : public engine::ComponentOf<LoadingImage> {
 public:
  static void describe(engine::Binding<LoadingImage>& b);

  void onAwake() override;
  void onUpdate() override;
};

}  // namespace menus
