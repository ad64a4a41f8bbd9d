// A retained-UI button: pressed when a press that began inside it is released inside it;
// then it calls each of its bindings in order.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/ui_binding.h"

#include <set>
#include <string>
#include <vector>

namespace ui {

class Button : public engine::ComponentOf<Button> {
 public:
  static void describe(engine::Binding<Button>& b);

  // Runs the bindings as a press would; false (with `error`) when the button cannot be
  // pressed now (hidden or not interactable) or a binding failed.
  bool press(std::string& error);

  void onUpdate() override;

  gui::Rect rect{0.0f, 0.0f, 160.0f, 60.0f};
  std::string label;
  gui::Style style;
  gui::Texture texture;
  bool interactable = true;
  std::vector<UiBinding> onClick;

 private:
  bool m_armed = false;
  std::set<int> m_armedFingers;  // touches that began on the button
};

}  // namespace ui
