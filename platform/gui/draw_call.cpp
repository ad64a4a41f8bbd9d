/*
 * Formats recorded draw calls as text, one line per call. The public describe() functions append
 * to a single string through small helpers for numbers, tuples and quoted text, and leave out
 * whatever equals its default.
 */
#include "platform/gui/draw_call.h"

#include <cstdio>
#include <initializer_list>

namespace gui {
namespace {

void appendNumber(std::string& out, float value) {
  // Seven significant digits with sign, point and exponent, as in -1.234567e+38, take 13
  // characters, so the buffer can't truncate a finite value. %g drops trailing zeros: 400.0f
  // prints as 400.
  char buffer[32];
  // Adding 0 turns -0 into 0, so a mirrored zero prints like any other.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value + 0.0f));
  out += buffer;
}

void appendTuple(std::string& out, std::initializer_list<float> values) {
  out += '(';
  bool first = true;
  for (const float value : values) {
    if (!first) out += ", ";
    appendNumber(out, value);
    first = false;
  }
  out += ')';
}

void appendRect(std::string& out, const Rect& rect) {
  appendTuple(out, {rect.x, rect.y, rect.width, rect.height});
}

// Escaping line breaks keeps a multi-line label on one output line.
void appendQuoted(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

const char* kindName(DrawCall::Kind kind) {
  switch (kind) {
    case DrawCall::Kind::Label:
      return "label";
    case DrawCall::Kind::Button:
      return "button";
    case DrawCall::Kind::Texture:
      return "texture";
    case DrawCall::Kind::Box:
      return "box";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

const char* scaleModeName(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::StretchToFill:
      return "StretchToFill";
    case ScaleMode::ScaleAndCrop:
      return "ScaleAndCrop";
    case ScaleMode::ScaleToFit:
      return "ScaleToFit";
  }
  return "?";
}

}  // namespace

std::string describe(const DrawCall& call) {
  std::string out = kindName(call.kind);
  out += ' ';
  appendRect(out, call.rect);
  out += ' ';
  if (call.kind == DrawCall::Kind::Texture) {
    out += call.texture;
    if (call.scaleMode != ScaleMode::StretchToFill) {
      out += " scale=";
      out += scaleModeName(call.scaleMode);
    }
  } else {
    // A picture button prints its path unquoted. A button with an empty path falls through to its
    // quoted text, even if that is empty.
    if (call.kind == DrawCall::Kind::Button && !call.texture.empty()) {
      out += call.texture;
    } else {
      appendQuoted(out, call.text);
    }
    if (!call.styleName.empty()) out += " style=" + call.styleName;
  }
  if (call.color != Color{}) {
    out += " tint=";
    appendTuple(out, {call.color.r, call.color.g, call.color.b, call.color.a});
  }
  // With a matrix that scales by 2, the rectangle (10, 20, 30, 40) adds " screen=(20, 40, 60,
  // 80)".
  if (call.screenRect != call.rect) {
    out += " screen=";
    appendRect(out, call.screenRect);
  }
  return out;
}

std::string describe(const std::vector<DrawCall>& calls) {
  std::string out;
  for (const DrawCall& call : calls) {
    out += describe(call);
    out += '\n';
  }
  return out;
}

}  // namespace gui
