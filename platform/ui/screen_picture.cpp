/*
 * Works out the picture's pixel rectangle afresh on each call and tests the pointer against that
 * same rectangle, so what is hit follows the window size and the object's position.
 */
#include "platform/ui/screen_picture.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui_codecs.h"

namespace ui {

void ScreenPicture::describe(engine::Binding<ScreenPicture>& b) {
  b.name("ScreenPicture")
      .field("pixelInset", &ScreenPicture::pixelInset)
      .field("texture", &ScreenPicture::texture)
      .field("color", &ScreenPicture::color);
}

gui::Rect ScreenPicture::screenRect() const {
  engine::World* w = world();
  // Out of a world the screen counts as zero, which leaves only the inset.
  const engine::Vec2 screen = w ? w->app().screenSize() : engine::Vec2(0.0f);
  const engine::Vec3 anchor = gameObject().transform().position();
  const float f = uniformScaleOf(gameObject());
  // Without a canvas, anchor (1, 1) and inset (-80, -80, 64, 64) on a 1280x720 screen give (1200,
  // 640, 64, 64).
  return {anchor.x * screen.x + pixelInset.x * f, anchor.y * screen.y + pixelInset.y * f,
          pixelInset.width * f, pixelInset.height * f};
}

bool ScreenPicture::containsScreenPoint(engine::Vec2 point) const {
  return gui::hitTest(screenRect(), point);
}

}  // namespace ui
