/*
 * Watches the pointer each frame and runs the button's bindings when a click completes. m_armed
 * carries the press over to the release; onUpdate then goes through press(), the same entry other
 * code can call without a pointer, and logs a failure.
 */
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

void Button::onUpdate() {
  const auto& in = world()->input();
  const gui::Rect r = screenRectOf(gameObject(), rect);
  const bool inside =
      gui::hitTest(r, in.pointerPosition()) && !coveredAt(gameObject(), in.pointerPosition());
  // Set on every press, so one that begins outside, or on a covered or non-interactable button,
  // disarms it. Press and release are tested one after the other, so both in a single frame still
  // make a click.
  if (in.mouseButtonDown(0)) m_armed = inside && interactable;
  if (in.mouseButtonUp(0)) {
    const bool clicked = m_armed && inside;
    m_armed = false;
    std::string error;
    // press() tests visibility and interactable again, as either may have changed since the press
    // began.
    if (clicked && !press(error)) world()->log().write("button " + error);
  }
}

}  // namespace ui
