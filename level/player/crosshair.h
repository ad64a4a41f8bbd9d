// The crosshair over the open view: a small picture at the centre of the screen, where the rifle
// shoots, shown while the hunt runs (not during the intro, a pause or the outcome), the scope is
// not up and no close-up is on. Its size is in the level display's design pixels (1024 x 728
// scaled to the screen), so it keeps its look on every screen.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"

namespace level {

class Crosshair : public engine::ComponentOf<Crosshair> {
 public:
  static constexpr float kDesignHeight = 728.0f;

  static void describe(engine::Binding<Crosshair>& b);

  // Whether it shows in this frame's GUI pass.
  bool shown() const;

  void onGUI() override;

  gui::Texture texture;  // drawn centred
  float size = 36.0f;    // design pixels across
};

}  // namespace level
