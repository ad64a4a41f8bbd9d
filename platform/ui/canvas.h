// The retained UI: a Canvas scales the rectangles of the UI elements below it from its
// reference size to the screen; panels, texts and buttons are shown or hidden with their
// objects. Rectangles are in canvas units, origin top-left, y down.
//
// Two layouts: an element stretches with the screen (x by width / reference width, y by height
// / reference height), or, under a ScreenAnchor, it is pinned to a point of the screen and keeps
// its shape: its rectangle is measured from that point and scaled by the canvas's uniform
// factor. A control anchored to a corner stays in that corner, the size it was at the reference
// size relative to the screen's shorter side, so controls laid out apart at the reference size
// stay apart at any screen size.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/rect.h"
#include "platform/gui/style.h"

#include <string>

namespace ui {

class Canvas : public engine::ComponentOf<Canvas> {
 public:
  static void describe(engine::Binding<Canvas>& b);
  engine::Vec2 referenceSize{1024.0f, 768.0f};
};

// Pins the UI elements of its object and of the objects below it to `at`, a point of the screen
// as fractions of its width and height (0,0 top-left, 1,1 bottom-right, 0.5,0.5 the centre).
class ScreenAnchor : public engine::ComponentOf<ScreenAnchor> {
 public:
  static void describe(engine::Binding<ScreenAnchor>& b);
  engine::Vec2 at{0.5f, 0.5f};
};

// The screen rectangle of `rect` (canvas units) for a UI element on `object`: stretched by the
// nearest Canvas above it, or pinned by the nearest ScreenAnchor below that canvas; taken as
// pixels (from the anchor point, if any) when there is no canvas.
gui::Rect screenRectOf(const engine::GameObject& object, const gui::Rect& rect);

// Screen pixels per canvas unit for anchored elements and screen pictures on `object`: the
// smaller of screen / reference size on the two axes of the nearest Canvas above it; 1 when
// there is none.
float uniformScaleOf(const engine::GameObject& object);

class Panel : public engine::ComponentOf<Panel> {
 public:
  static void describe(engine::Binding<Panel>& b);
  gui::Rect rect{0.0f, 0.0f, 1024.0f, 768.0f};
  engine::Color color{0.0f, 0.0f, 0.0f, 0.6f};
  gui::Texture texture;
  // A panel that catches the pointer: buttons drawn before it (earlier in the scene) do not
  // react to presses over it, as a lock laid over a button keeps it from being pressed.
  bool blocksPointer = false;
};

// Whether a shown pointer-catching panel drawn after `element` lies over screen point `point`.
bool coveredAt(const engine::GameObject& element, engine::Vec2 point);

class Text : public engine::ComponentOf<Text> {
 public:
  static void describe(engine::Binding<Text>& b);
  void SetText(const std::string& value) { text = value; }
  gui::Rect rect;
  std::string text;
  gui::Style style;
};

// Where the zoomed view's scope sits: its round glass fills `rect` (canvas units; under a
// ScreenAnchor at the centre it stays round and on the aim point), black all around it. Without
// one the glass spans the screen's shorter side.
class ScopeRing : public engine::ComponentOf<ScopeRing> {
 public:
  static void describe(engine::Binding<ScopeRing>& b);
  // The glass's square on the screen now, in pixels.
  gui::Rect screenRect() const { return screenRectOf(gameObject(), rect); }

  gui::Rect rect{-384.0f, -384.0f, 768.0f, 768.0f};
};

// Registers the retained-UI and screen-picture components with the scene loader.
void registerUiComponents();

}  // namespace ui
