// The retained UI: a Canvas scales the rectangles of the UI elements below it from its
// reference size to the screen; panels, texts and buttons are shown or hidden with their
// objects. Rectangles are in canvas units, origin top-left, y down.
#pragma once

#include "platform/engine/component_type.h"
#include "platform/gui/rect.h"
#include "platform/ui/gui_codecs.h"

namespace ui {

class Canvas : public engine::ComponentOf<Canvas> {
 public:
  static void describe(engine::Binding<Canvas>& b) {
    b.name("Canvas").field("referenceSize", &Canvas::referenceSize);
  }
  engine::Vec2 referenceSize{1024.0f, 768.0f};
};

// The screen rectangle of `rect` (canvas units) for a UI element on `object`: scaled by the
// nearest Canvas above it, or taken as pixels when there is none.
gui::Rect screenRectOf(const engine::GameObject& object, const gui::Rect& rect);

class Panel : public engine::ComponentOf<Panel> {
 public:
  static void describe(engine::Binding<Panel>& b) {
    b.name("Panel")
        .field("rect", &Panel::rect)
        .field("color", &Panel::color)
        .field("texture", &Panel::texture);
  }
  gui::Rect rect{0.0f, 0.0f, 1024.0f, 768.0f};
  engine::Color color{0.0f, 0.0f, 0.0f, 0.6f};
  gui::Texture texture;
};

class Text : public engine::ComponentOf<Text> {
 public:
  static void describe(engine::Binding<Text>& b) {
    b.name("Text")
        .field("rect", &Text::rect)
        .field("text", &Text::text)
        .field("style", &Text::style)
        .op("SetText", &Text::SetText);
  }
  void SetText(const std::string& value) { text = value; }
  gui::Rect rect;
  std::string text;
  gui::Style style;
};

// Registers the retained-UI and screen-picture components with the scene loader.
void registerUiComponents();

}  // namespace ui
