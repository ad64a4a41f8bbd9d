// A retained-UI button's binding: a public operation of a component on a scene object,
// written in the scene as {target: /Player, call: "GUI_Controller.earnings(700)"}.
// The class, the operation, the argument and the target's component are all checked when the
// scene is read, so a button can never call something that is not there.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace ui {

struct UiBinding {
  engine::Ref<engine::GameObject> target;
  const engine::ComponentType* type = nullptr;
  const engine::OperationInfo* operation = nullptr;
  engine::Argument argument;
  std::string text;  // as written, for messages

  // Calls the operation on the target's component; false (with `error`) when the target or
  // its component has gone since the scene was read.
  bool invoke(std::string& error) const;
};

// Splits "Class.Operation(argument)"; false when the text has another shape.
bool splitCall(const std::string& text, std::string& className, std::string& operation,
               std::string& argument);

}  // namespace ui
