/*
 * Polls a flag shared across the world and enables the neighbouring picture once it is raised.
 */
#include "menus/loading_image.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/screen_picture.h"

namespace menus {

void LoadingImage::describe(engine::Binding<LoadingImage>& b) {
  b.name("LoadingImage").staticField("loadingstart", &LoadingState::loadingstart);
}

void LoadingImage::onAwake() {
  // The flag outlives the scene that raised it, so without this reset the first update would show
  // the picture again.
  loadingState(*world()).loadingstart = false;
  if (auto* picture = getComponent<ui::ScreenPicture>()) {
    picture->setEnabled(false);
  } else {
    world()->log().write(gameObject().path() + ": LoadingImage has no ScreenPicture beside it");
  }
}

void LoadingImage::onUpdate() {
  if (!loadingState(*world()).loadingstart) return;
  if (auto* picture = getComponent<ui::ScreenPicture>()) picture->setEnabled(true);
}

}  // namespace menus
