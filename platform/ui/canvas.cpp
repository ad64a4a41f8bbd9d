#include "platform/ui/canvas.h"

#include "platform/engine/world.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <algorithm>

namespace ui {

namespace {

// The screen the object is drawn on; out of a world, the canvas's own size (or none).
engine::Vec2 screenOf(const engine::GameObject& object, const Canvas* canvas) {
  if (engine::World* world = object.world()) return world->app().screenSize();
  return canvas ? canvas->referenceSize : engine::Vec2(0.0f);
}

const Canvas* canvasAbove(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (const Canvas* canvas = o->getComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

engine::Vec2 stretchOf(const engine::GameObject& object, const Canvas& canvas) {
  return screenOf(object, &canvas) / glm::max(canvas.referenceSize, engine::Vec2(1.0f));
}

}  // namespace

float uniformScaleOf(const engine::GameObject& object) {
  const Canvas* canvas = canvasAbove(object);
  if (!canvas) return 1.0f;
  const engine::Vec2 s = stretchOf(object, *canvas);
  return std::min(s.x, s.y);
}

gui::Rect screenRectOf(const engine::GameObject& object, const gui::Rect& rect) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (const ScreenAnchor* anchor = o->getComponent<ScreenAnchor>()) {
      const engine::Vec2 screen = screenOf(object, canvasAbove(*o));
      const float f = uniformScaleOf(object);
      return {anchor->at.x * screen.x + rect.x * f, anchor->at.y * screen.y + rect.y * f,
              rect.width * f, rect.height * f};
    }
    if (const Canvas* canvas = o->getComponent<Canvas>()) {
      const engine::Vec2 s = stretchOf(object, *canvas);
      return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
    }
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
  const float f = uniformScaleOf(gameObject());
  return {anchor.x * screen.x + pixelInset.x * f, anchor.y * screen.y + pixelInset.y * f,
          pixelInset.width * f, pixelInset.height * f};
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
  r.add<ScreenAnchor>();
  r.add<ScopeRing>();
}

}  // namespace ui
