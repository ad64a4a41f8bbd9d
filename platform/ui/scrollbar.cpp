/*
 * Updates the scrollbar's value from the pointer while a press that began inside it is held.
 */
#include "platform/ui/scrollbar.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/gui_codecs.h"

#include <algorithm>

namespace ui {

void Scrollbar::describe(engine::Binding<Scrollbar>& b) {
  b.name("Scrollbar").field("rect", &Scrollbar::rect).field("value", &Scrollbar::value);
}

void Scrollbar::onUpdate() {
  const auto& in = world()->input();
  const gui::Rect r = screenRectOf(gameObject(), rect);
  // Decided only on the press, so a drag that leaves the rectangle keeps its hold.
  if (in.mouseButtonDown(0)) m_held = gui::hitTest(r, in.pointerPosition());
  if (!in.mouseButton(0)) m_held = false;
  if (m_held && r.width > 0.0f) {
    // With r.x 100 and width 400, a pointer at 300 gives 0.5.
    value = std::clamp((in.pointerPosition().x - r.x) / r.width, 0.0f, 1.0f);
  }
}

}  // namespace ui
