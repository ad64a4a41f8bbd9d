// Grass on a terrain, set beside the Terrain component of the same object: tufts of a few blades
// around the camera, drawn and never touched by physics, so bullets and rays pass through them.
// Four blades a tuft. The grass stays low, thins out towards `grassRadius`, and leaves out every
// tuft whose top would stand less than `clearAngle` below the eye's horizon, so it never covers
// what the hunter looks at in the distance.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component_of.h"

namespace render {

class GroundCover : public engine::ComponentOf<GroundCover> {
 public:
  static void describe(engine::Binding<GroundCover>& b);

  float grassRadius = 18.0f;  // metres around the camera
  float grassDensity = 3.0f;  // tufts per square metre on flat ground near the camera
  float grassHeight = 0.32f;  // metres, a tall tuft's blades
  float clearAngle = 6.0f;    // degrees below the eye's horizon that grass leaves free
  engine::Color grassColor{0.2f, 0.4f, 0.1f, 1.0f};
  engine::Color dryColor{0.5f, 0.47f, 0.22f, 1.0f};
};

}  // namespace render
