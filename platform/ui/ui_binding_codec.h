// How a scene reads and prints a button binding (ui_binding.h): on the codec side, so only the
// .cpp files that define a table with a binding field include it.
#pragma once

#include "platform/engine/field_codec.h"
#include "platform/ui/ui_binding.h"

#include <string>

namespace engine {
template <>
struct FieldCodec<ui::UiBinding> {
  static std::string typeName() { return "button binding {target, call}"; }
  static void parse(const YAML::Node& n, ui::UiBinding& v, ParseContext& ctx);
  static std::string format(const ui::UiBinding& v);
};
}  // namespace engine
