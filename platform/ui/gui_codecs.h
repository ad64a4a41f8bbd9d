// Scene-file codecs for the GUI's value types: styles written inline, textures by asset path.
#pragma once

#include "platform/engine/field_codec.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

namespace engine {

// An inline style map (see gui/style_yaml.h); its name defaults to the field's name.
template <>
struct FieldCodec<gui::Style> {
  static std::string typeName() { return "GUI style"; }
  static void parse(const YAML::Node& n, gui::Style& v, ParseContext& ctx);
  static std::string format(const gui::Style& v) { return v.name; }
};

template <>
struct FieldCodec<gui::Texture> {
  static std::string typeName() { return "texture asset path"; }
  static void parse(const YAML::Node& n, gui::Texture& v, ParseContext& ctx);
  static std::string format(const gui::Texture& v) { return v.path.empty() ? "null" : v.path; }
};

template <>
struct FieldCodec<gui::Rect> {
  static std::string typeName() { return "rectangle [x, y, width, height]"; }
  static void parse(const YAML::Node& n, gui::Rect& v, ParseContext& ctx);
  static std::string format(const gui::Rect& v);
};

}  // namespace engine
