/*
 * Supplies the default skin and converts anchors and colours to and from their text forms. The
 * parsers report bad text with an empty optional and leave the error message to the caller.
 */
#include "platform/gui/style.h"

#include <array>
#include <utility>

namespace gui {
namespace {

// Indexed by the enumerator's value in both directions, so the order must match Anchor exactly.
constexpr std::array<std::string_view, 9> kAnchorNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight",
};

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

Style namedStyle(std::string name, Anchor alignment) {
  Style style;
  style.name = std::move(name);
  style.alignment = alignment;
  return style;
}

}  // namespace

Skin::Skin()
    : label(namedStyle("label", Anchor::UpperLeft)),
      button(namedStyle("button", Anchor::MiddleCenter)),
      box(namedStyle("box", Anchor::UpperCenter)) {}

std::string_view anchorName(Anchor anchor) {
  // The index isn't checked; the anchor must be one of the nine enumerators.
  return kAnchorNames[static_cast<size_t>(anchor)];
}

std::optional<Anchor> anchorFromName(std::string_view name) {
  for (size_t i = 0; i < kAnchorNames.size(); ++i) {
    if (kAnchorNames[i] == name) return static_cast<Anchor>(i);
  }
  return std::nullopt;
}

std::optional<Color> colorFromHex(std::string_view text) {
  // Both accepted lengths leave an even number of digits after the '#', so text[i + 1] below stays
  // in range.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha keeps its 1 when only six digits are given: "#ff8000" becomes 1, 128/255 (about 0.502),
  // 0, 1.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const std::optional<int> high = hexDigit(text[i]);
    const std::optional<int> low = hexDigit(text[i + 1]);
    if (!high || !low) return std::nullopt;
    channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace gui
