#include "platform/ui/canvas.h"

#include "platform/engine/world.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

namespace ui {

gui::Rect screenRectOf(const engine::GameObject& object, const gui::Rect& rect) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    const Canvas* canvas = o->getComponent<Canvas>();
    if (!canvas) continue;
    engine::World* world = object.world();
    const engine::Vec2 screen = world ? world->app().screenSize() : canvas->referenceSize;
    const engine::Vec2 s = screen / glm::max(canvas->referenceSize, engine::Vec2(1.0f));
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
  }
  return rect;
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
  for (const UiBinding& binding : bindings) {
    if (!binding.invoke(error)) return false;
  }
  return true;
}

void Button::onUpdate() {
  const auto& in = world()->input();
  const gui::Rect r = screenRectOf(gameObject(), rect);
  const bool inside = gui::hitTest(r, in.pointerPosition());
  if (in.mouseButtonDown(0)) m_armed = inside && interactable;
  if (in.mouseButtonUp(0)) {
    const bool clicked = m_armed && inside;
    m_armed = false;
    std::string error;
    if (clicked && !press(error)) world()->log().write("button " + error);
  }
}

gui::Rect ScreenPicture::screenRect() const {
  engine::World* w = world();
  const engine::Vec2 screen = w ? w->app().screenSize() : engine::Vec2(0.0f);
  const engine::Vec3 anchor = gameObject().transform().position();
  return {anchor.x * screen.x + pixelInset.x, anchor.y * screen.y + pixelInset.y, pixelInset.width,
          pixelInset.height};
}

bool ScreenPicture::containsScreenPoint(engine::Vec2 point) const {
  return gui::hitTest(screenRect(), point);
}

void registerUiComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<Canvas>();
  r.add<Panel>();
  r.add<Text>();
  r.add<Button>();
  r.add<ScreenPicture>();
}

}  // namespace ui
