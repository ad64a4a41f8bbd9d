#pragma once

#include "platform/gui/rect.h"
#include "platform/gui/style.h"

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

namespace gui {

// An image asset to draw; an empty path is no image.
struct Texture {
  std::string path;
};

// How drawTexture() fits an image whose shape differs from its rectangle.
enum class ScaleMode {
  StretchToFill,  // fill the rectangle, distorting the image
  ScaleAndCrop,   // fill the rectangle, keeping the aspect, cropping what sticks out
  ScaleToFit,     // all of the image inside the rectangle, keeping the aspect
};

// One thing a GUI pass drew. The core only records these; a backend renders them in order (later
// calls on top).
struct DrawCall {
  enum class Kind { Label, Button, Texture, Box };

  Kind kind = Kind::Label;
  Rect rect;               // as the component gave it, GUI coordinates
  glm::mat4 matrix{1.0f};  // the GUI matrix in force at the call
  Rect screenRect;         // rect mapped by matrix: axis-aligned bounds in screen pixels
  std::string text;        // labels, boxes and text buttons
  std::string texture;     // Texture calls and picture buttons: asset path
  ScaleMode scaleMode = ScaleMode::StretchToFill;  // Texture calls
  Color color;  // the global tint in force; multiplies text, background and texture

  // The style's settings; a Texture call has an unnamed default style.
  std::string styleName;
  StyleState look;  // the style's active state while held, hover while the pointer is over, else
                    // normal
  int fontSize = 0;
  std::string font;
  Anchor alignment = Anchor::UpperLeft;
  bool wordWrap = false;
  Padding padding;

  bool hovered = false;  // buttons: the pointer is inside screenRect
  bool pressed = false;  // buttons: a press that began on this button is still held
  bool clicked = false;  // buttons: the button returned true in this pass
};

// One stable line per call, for tests and the QA runner:
//   label (130, 115, 60, 60) "42" style=Timerstyle
//   box (0, 0, 300, 40) "Level 3" style=box
//   button (400, 300, 200, 80) "Play" style=playstyle
//   button (10, 10, 64, 64) textures/pause.png style=button
//   texture (10, 100, 236, 170) textures/counter.png
// The rectangle is the GUI one: x, y, width, height with up to 7 significant digits (integers
// without ".0"). Text is quoted with \" \\ \n \t escaped. A texture call names its scale mode when
// it is not StretchToFill (" scale=ScaleToFit"). Then, only when they differ from the defaults:
// " tint=(r, g, b, a)" for a colour other than white, and " screen=(x, y, w, h)" when the matrix
// moves the rectangle. Hover, pressed and click states are not printed; they are fields.
std::string describe(const DrawCall& call);

// The lines of describe(), each ended by '\n'.
std::string describe(const std::vector<DrawCall>& calls);

}  // namespace gui
