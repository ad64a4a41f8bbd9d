// A picture on the screen that the pointer can enter, leave and press; the world sends those
// hooks to every component of its object (the classic menus' picture buttons, the level's fire
// and zoom pictures). Its object's position x and y anchor it to the screen as fractions of the
// screen's width and height (0,0 top-left, 1,1 bottom-right); `pixelInset` places it in pixels
// from that anchor, so a picture anchored at 1,1 stays in the corner at any window size. Under a
// Canvas the inset is in canvas units, scaled as the canvas's anchored elements are (canvas.h),
// so the picture keeps its size beside them.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/rect.h"

namespace ui {

class ScreenPicture : public engine::ComponentOf<ScreenPicture>, public engine::PointerTarget {
 public:
  static void describe(engine::Binding<ScreenPicture>& b);
  bool containsScreenPoint(engine::Vec2 point) const override;
  // Where the picture is on the screen now, in pixels.
  gui::Rect screenRect() const;
  // Whether `point` is over the picture, as the pointer hooks test it.
  bool hitTest(engine::Vec2 point) const { return containsScreenPoint(point); }

  gui::Rect pixelInset{0.0f, 0.0f, 64.0f, 64.0f};
  gui::Texture texture;
  engine::Color color;
};

}  // namespace ui
