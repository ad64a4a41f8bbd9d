/*
 * Converts canvas-unit rectangles to screen pixels and tells whether a pointer-catching panel
 * covers a point. Layout walks up the parents from an object, and covering walks down from the
 * world's roots. Neither keeps a cached result, so a new screen size or a moved object counts from
 * the next call. The covering walk sizes panels with the same conversion that layout uses.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/gui_codecs.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_button.h"

#include <algorithm>

namespace ui {

namespace {

// The screen the object is drawn on; out of a world, the canvas's own size (or none).
engine::Vec2 screenOf(const engine::GameObject& object, const Canvas* canvas) {
  if (engine::World* world = object.world()) return world->app().screenSize();
  // With the reference size standing in for the screen, the stretch is 1 on both axes when that
  // size is at least 1.
  return canvas ? canvas->referenceSize : engine::Vec2(0.0f);
}

// The search starts at the object itself, so a Canvas on the same object counts and the nearest
// one wins.
const Canvas* canvasAbove(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (const Canvas* canvas = o->getComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

// Walks the objects after `element` in drawing order (depth first, scene order).
bool coveredAfter(const engine::GameObject& object, const engine::GameObject& element,
                  engine::Vec2 point, bool& passed) {
  if (&object == &element) {
    // Only the flag is set here, so an element's own Panel never covers it; its children come
    // later in the walk and can.
    passed = true;
  } else if (passed && object.activeSelf()) {
    const Panel* panel = object.getComponent<Panel>();
    if (panel && panel->blocksPointer && panel->isActiveAndEnabled() &&
        gui::hitTest(screenRectOf(object, panel->rect), point)) {
      return true;
    }
  }
  // Skips the whole hidden subtree. An element below a hidden object is therefore never reached,
  // and coveredAt gives false for it.
  if (!object.activeSelf()) return false;
  for (const auto& child : object.children()) {
    if (coveredAfter(*child, element, point, passed)) return true;
  }
  return false;
}

engine::Vec2 stretchOf(const engine::GameObject& object, const Canvas& canvas) {
  // The lower bound of 1 prevents division by zero. A 2048x1152 screen over a 1024x768 reference
  // gives (2, 1.5).
  return screenOf(object, &canvas) / glm::max(canvas.referenceSize, engine::Vec2(1.0f));
}

}  // namespace

bool coveredAt(const engine::GameObject& element, engine::Vec2 point) {
  const engine::World* world = element.world();
  if (!world) return false;
  // Shared by all roots, so a panel under a later root can cover an element under an earlier one.
  bool passed = false;
  for (const auto& root : world->roots()) {
    if (coveredAfter(*root, element, point, passed)) return true;
  }
  return false;
}

void Canvas::describe(engine::Binding<Canvas>& b) {
  b.name("Canvas").field("referenceSize", &Canvas::referenceSize, engine::above0);
}

void ScreenAnchor::describe(engine::Binding<ScreenAnchor>& b) {
  b.name("ScreenAnchor").field("at", &ScreenAnchor::at);
}

void Panel::describe(engine::Binding<Panel>& b) {
  b.name("Panel")
      .field("rect", &Panel::rect)
      .field("color", &Panel::color)
      .field("texture", &Panel::texture)
      .field("blocksPointer", &Panel::blocksPointer);
}

void Text::describe(engine::Binding<Text>& b) {
  b.name("Text")
      .field("rect", &Text::rect)
      .field("text", &Text::text)
      .field("style", &Text::style)
      .op("SetText", &Text::SetText);
}

void ScopeRing::describe(engine::Binding<ScopeRing>& b) {
  b.name("ScopeRing").field("rect", &ScopeRing::rect);
}

float uniformScaleOf(const engine::GameObject& object) {
  const Canvas* canvas = canvasAbove(object);
  if (!canvas) return 1.0f;
  const engine::Vec2 s = stretchOf(object, *canvas);
  return std::min(s.x, s.y);
}

gui::Rect screenRectOf(const engine::GameObject& object, const gui::Rect& rect) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    // Tested before the Canvas, so an anchor wins when one object has both.
    if (const ScreenAnchor* anchor = o->getComponent<ScreenAnchor>()) {
      const engine::Vec2 screen = screenOf(object, canvasAbove(*o));
      const float f = uniformScaleOf(object);
      // With scale 1.5 on a 2048-pixel-wide screen, at.x 1 and rect.x -100 give 2048 - 150 = 1898.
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

void registerUiComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<Canvas>();
  r.add<Panel>();
  r.add<Text>();
  r.add<Button>();
  r.add<ScreenPicture>();
  r.add<ScreenAnchor>();
  r.add<ScopeRing>();
  r.add<Scrollbar>();
}

}  // namespace ui
