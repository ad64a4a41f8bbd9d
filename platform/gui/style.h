#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gui {

// Linear 0..1 channels; the default is opaque white, which leaves what it tints unchanged.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;
};

// Where text sits inside its rectangle.
enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The enumerator's own name ("MiddleCenter"), as scene files write it.
std::string_view anchorName(Anchor anchor);
std::optional<Anchor> anchorFromName(std::string_view name);

// "#rrggbb" or "#rrggbbaa", either case; nothing for anything else.
std::optional<Color> colorFromHex(std::string_view text);

// Space between a rectangle's edges and its text, in GUI units.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  bool operator==(const Padding&) const = default;
};

// How a component looks in one state (normal, pointer over it, held down).
struct StyleState {
  std::string background;  // texture asset path stretched over the rectangle; empty = none
  Color textColor;

  bool operator==(const StyleState&) const = default;
};

struct Style {
  std::string name;  // printed by describe(), so tests and QA scenarios can tell styles apart
  StyleState normal;
  StyleState hover;
  StyleState active;
  int fontSize = 0;  // pixels; 0 = the backend's default size
  std::string font;  // font asset path; empty = the backend's default font
  Anchor alignment = Anchor::UpperLeft;
  bool wordWrap = false;
  Padding padding;

  bool operator==(const Style&) const = default;
};

// The styles the calls without a style argument use: "label" (upper left), "button" (middle
// centre) and "box" (upper centre), all white text without a background.
struct Skin {
  Skin();

  Style label;
  Style button;
  Style box;
};

}  // namespace gui
