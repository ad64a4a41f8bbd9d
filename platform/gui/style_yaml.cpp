/*
 * Turns a YAML map into a Style by overwriting a copy of a base style field by field.
 * styleFromYaml first checks the whole map's field names and missing values, then hands each field
 * present to a small reader that converts it or fails. Failures go through fail(), which throws a
 * StyleError carrying the position of the node at fault. The state and padding readers take their
 * starting value by copy, so whatever the YAML leaves out survives from it.
 */
#include "platform/gui/style_yaml.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace gui {
namespace {

std::string position(const YAML::Mark& mark) {
  if (mark.is_null()) return "";
  return std::to_string(mark.line + 1) + ":" + std::to_string(mark.column + 1) + ": ";
}

[[noreturn]] void fail(const YAML::Node& node, const std::string& message) {
  throw StyleError(node.Mark(), message);
}

std::string scalarText(const YAML::Node& node) {
  return node.IsScalar() ? node.Scalar() : "";
}

// The finite check is needed because YAML's .inf and .nan decode as floats without error.
float readNumber(const YAML::Node& node, std::string_view field) {
  float value = 0.0f;
  if (!node.IsScalar() || !YAML::convert<float>::decode(node, value) || !std::isfinite(value)) {
    fail(node, std::string(field) + " must be a number, got '" + scalarText(node) + "'");
  }
  return value;
}

int readFontSize(const YAML::Node& node) {
  int value = 0;
  if (!node.IsScalar() || !YAML::convert<int>::decode(node, value) || value < 1) {
    fail(node,
         "fontSize must be a whole number of pixels, 1 or more (leave it out for the "
         "default size), got '" +
             scalarText(node) + "'");
  }
  return value;
}

std::string readString(const YAML::Node& node, std::string_view field) {
  if (!node.IsScalar()) fail(node, std::string(field) + " must be a text");
  return node.Scalar();
}

bool readBool(const YAML::Node& node, std::string_view field) {
  bool value = false;
  if (!node.IsScalar() || !YAML::convert<bool>::decode(node, value)) {
    fail(node, std::string(field) + " must be true or false, got '" + scalarText(node) + "'");
  }
  return value;
}

Color readColor(const YAML::Node& node, std::string_view field) {
  const std::string expected = std::string(field) +
                               " must be [r, g, b] or [r, g, b, a] with values 0..1, or "
                               "\"#rrggbb\" / \"#rrggbbaa\"";
  if (node.IsScalar()) {
    if (const std::optional<Color> color = colorFromHex(node.Scalar())) return *color;
    fail(node, expected + ", got '" + node.Scalar() + "'");
  }
  if (!node.IsSequence() || (node.size() != 3 && node.size() != 4)) fail(node, expected);
  // Alpha starts at 1, so a three-channel list is opaque: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < node.size(); ++i) {
    const YAML::Node channel = node[i];
    channels[i] = readNumber(channel, field);
    if (channels[i] < 0.0f || channels[i] > 1.0f) {
      // Blames the single channel rather than the list, so the reported column is that of the bad
      // number.
      fail(channel, std::string(field) + " channels must be between 0 and 1, got '" +
                        channel.Scalar() + "'");
    }
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Anchor readAnchor(const YAML::Node& node) {
  if (node.IsScalar()) {
    if (const std::optional<Anchor> anchor = anchorFromName(node.Scalar())) return *anchor;
  }
  fail(node,
       "alignment must be one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, "
       "MiddleRight, LowerLeft, LowerCenter, LowerRight, got '" +
           scalarText(node) + "'");
}

// A field written without a value has no position of its own worth showing: point at its name.
void requireValue(const YAML::Node& key, const YAML::Node& value) {
  // With textColor: #ff0000 the parser drops everything from the # on and leaves a null value,
  // hence the extra hint for that key.
  if (!value.IsNull()) return;
  const std::string hint = key.Scalar() == "textColor"
                               ? " (an unquoted # starts a YAML comment: write \"#rrggbb\")"
                               : "";
  fail(key, key.Scalar() + " has no value" + hint);
}

void requireMap(const YAML::Node& node, std::string_view what) {
  if (!node.IsMap()) fail(node, std::string(what) + " must be a map of fields");
}

// `state` holds the values to start from, and `field` only names the state in error messages.
StyleState readState(const YAML::Node& node, std::string_view field, StyleState state) {
  requireMap(node, field);
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    if (key == "background") {
      // A background without a value is accepted, unlike a textColor: it clears a texture
      // inherited from the starting state.
      state.background = entry.second.IsNull() ? "" : readString(entry.second, key);
    } else if (key == "textColor") {
      requireValue(entry.first, entry.second);
      state.textColor = readColor(entry.second, key);
    } else {
      fail(entry.first, "unknown field '" + key + "' in style state " + std::string(field) +
                            " (textColor, background)");
    }
  }
  return state;
}

// A single number replaces all four sides, while a map changes just the sides it names: over a
// padding of 4 all round, {left: 10} gives left 10 and the rest 4.
Padding readPadding(const YAML::Node& node, Padding padding) {
  if (node.IsScalar()) {
    const float all = readNumber(node, "padding");
    return {all, all, all, all};
  }
  requireMap(node, "padding");
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    // Points into the local copy of the padding, so the caller's value stays as it was until the
    // result is assigned.
    float* side = key == "left"     ? &padding.left
                  : key == "right"  ? &padding.right
                  : key == "top"    ? &padding.top
                  : key == "bottom" ? &padding.bottom
                                    : nullptr;
    if (side == nullptr) {
      fail(entry.first, "unknown padding side '" + key + "' (left, right, top, bottom)");
    }
    requireValue(entry.first, entry.second);
    *side = readNumber(entry.second, "padding " + key);
  }
  return padding;
}

// Must list every field styleFromYaml reads: checkFields rejects a name that is absent here before
// its reader can run. The error text below repeats the list by hand.
constexpr std::string_view kStyleFields[] = {"name", "normal",    "hover",    "active", "fontSize",
                                             "font", "alignment", "wordWrap", "padding"};

// Every field known and given a value, before any is read.
void checkFields(const YAML::Node& node) {
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    if (std::find(std::begin(kStyleFields), std::end(kStyleFields), key) ==
        std::end(kStyleFields)) {
      fail(entry.first, "unknown style field '" + key +
                            "' (name, normal, hover, active, fontSize, font, alignment, "
                            "wordWrap, padding)");
    }
    requireValue(entry.first, entry.second);
  }
}

}  // namespace

// The base class gets the message with its position in front, while m_message keeps it bare for
// callers that format the position themselves.
StyleError::StyleError(const YAML::Mark& mark, const std::string& message)
    : std::runtime_error(position(mark) + message),
      m_line(mark.is_null() ? 0 : mark.line + 1),
      m_column(mark.is_null() ? 0 : mark.column + 1),
      m_message(message) {}

Style styleFromYaml(const YAML::Node& node, const Style& base) {
  if (!node.IsDefined() || node.IsNull()) return base;
  requireMap(node, "a style");
  checkFields(node);
  // Work happens on a copy, so a reader that throws leaves `base` untouched.
  Style style = base;
  // Lookup on a const node adds nothing to the map; a missing key yields a node that tests false.
  // Null values were already refused by checkFields.
  const YAML::Node normal = node["normal"];
  if (normal) style.normal = readState(normal, "normal", base.normal);
  // Picks what hover and active build on, so `normal` has to be read first. If base has white
  // normal and red hover text, a map writing only a black normal makes hover black too; a map
  // without `normal` keeps the red.
  const StyleState hoverStart = normal ? style.normal : base.hover;
  const StyleState activeStart = normal ? style.normal : base.active;
  const YAML::Node hover = node["hover"];
  style.hover = hover ? readState(hover, "hover", hoverStart) : hoverStart;
  const YAML::Node active = node["active"];
  style.active = active ? readState(active, "active", activeStart) : activeStart;
  if (const YAML::Node name = node["name"]) style.name = readString(name, "name");
  if (const YAML::Node fontSize = node["fontSize"]) style.fontSize = readFontSize(fontSize);
  if (const YAML::Node font = node["font"]) style.font = readString(font, "font");
  if (const YAML::Node alignment = node["alignment"]) style.alignment = readAnchor(alignment);
  if (const YAML::Node wordWrap = node["wordWrap"]) style.wordWrap = readBool(wordWrap, "wordWrap");
  if (const YAML::Node padding = node["padding"]) {
    style.padding = readPadding(padding, style.padding);
  }
  return style;
}

}  // namespace gui
