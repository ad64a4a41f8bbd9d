#include "platform/ui/ui_button.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui_codecs.h"
#include "platform/ui/ui_binding_codec.h"

namespace ui {

void Button::describe(engine::Binding<Button>& b) {
  b.name("Button")
      .field("rect", &Button::rect)
      .field("label", &Button::label)
      .field("style", &Button::style)
      .field("texture", &Button::texture)
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick);
}

bool Button::press(std::string& error) {
  if (!isActiveAndEnabled()) {
    error = gameObject().path() + " is hidden";
    return false;
  }
  if (!interactable) {
    error = gameObject().path() + " is not interactable";
    return false;
  }
  // Copied: a binding may load a scene or destroy this button.
  const std::vector<UiBinding> bindings = onClick;
  // The first failing binding ends the run; those already called are not undone.
  for (const UiBinding& binding : bindings) {
    if (!binding.invoke(error)) return false;
  }
  return true;
}

// Each finger presses on its own, so the fire button takes a tap while another finger drags the
// view; the pointer's button is the first finger again and is read only without touches.
void Button::onUpdate() {
  const auto& in = world()->input();
  const gui::Rect r = screenRectOf(gameObject(), rect);
  const auto over = [&](glm::vec2 p) { return gui::hitTest(r, p) && !coveredAt(gameObject(), p); };
  bool clicked = false;
  if (in.touchCount() > 0) {
    for (const input::Touch& t : in.touches()) {
      if (t.phase == input::TouchPhase::Began && over(t.position) && interactable) {
        m_armedFingers.insert(t.fingerId);
      } else if (t.phase == input::TouchPhase::Ended) {
        clicked |= m_armedFingers.erase(t.fingerId) > 0 && over(t.position);
      } else if (t.phase == input::TouchPhase::Canceled) {
        m_armedFingers.erase(t.fingerId);
      }
    }
  } else {
    const bool inside = over(in.pointerPosition());
    if (in.mouseButtonDown(0)) m_armed = inside && interactable;
    clicked = in.mouseButtonUp(0) && m_armed && inside;
    if (in.mouseButtonUp(0)) m_armed = false;
  }
  std::string error;
  if (clicked && !press(error)) world()->log().write("button " + error);
}

}  // namespace ui
