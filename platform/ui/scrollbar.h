// A horizontal retained-UI scrollbar: its value runs from 0 at the left end of its rectangle to
// 1 at the right. A press inside the rectangle takes hold of it, and while held the value follows
// the pointer across it; code may also set the value. It draws nothing itself: a Panel on the
// same object shows its track.
#pragma once

#include "platform/ui/canvas.h"

namespace ui {

class Scrollbar : public engine::ComponentOf<Scrollbar> {
 public:
  static void describe(engine::Binding<Scrollbar>& b);

  void onUpdate() override;

  gui::Rect rect{0.0f, 0.0f, 400.0f, 40.0f};
  float value = 0.0f;

 private:
  bool m_held = false;
};

}  // namespace ui
