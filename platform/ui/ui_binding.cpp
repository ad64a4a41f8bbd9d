/*
 * Cuts a written call into class, operation and argument, and runs a bound operation on whatever
 * component the target has at that moment.
 */
#include "platform/ui/ui_binding.h"

namespace ui {

bool splitCall(const std::string& text, std::string& className, std::string& operation,
               std::string& argument) {
  const size_t dot = text.find('.');
  const size_t open = text.find('(');
  // An empty text has no dot and stops there, so back() is not reached.
  if (dot == std::string::npos || open == std::string::npos || open < dot || text.back() != ')') {
    return false;
  }
  className = text.substr(0, dot);
  operation = text.substr(dot + 1, open - dot - 1);
  // Drops only the final parenthesis, so an argument may hold dots and parentheses itself.
  // "GUI_Controller.earnings(700)" opens at 23 of 28 characters: 28 - 23 - 2 leaves the 3 of
  // "700".
  argument = text.substr(open + 1, text.size() - open - 2);
  return !className.empty() && !operation.empty();
}

bool UiBinding::invoke(std::string& error) const {
  engine::GameObject* object = target.get();
  if (!object || !type || !operation) {
    error = "the target of " + text + " is gone";
    return false;
  }
  engine::Component* c = object->getComponent(*type);
  if (!c) {
    error = object->path() + " has no " + type->name() + " for " + text;
    return false;
  }
  return engine::callOperation(*c, *operation, argument, error);
}

}  // namespace ui
