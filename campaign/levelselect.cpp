/*
 * Draws a paged row of level pictures and loads a scene by build position when an open one is
 * pressed. onStart fixes the page and the number of open levels, and each GUI pass works out the
 * slots from those two values. kLevelCount here is the class's own 8, not the campaign's 25.
 */
#include "campaign/levelselect.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/gui/design_scale.h"
#include "platform/store/store.h"
#include "platform/ui/gui_codecs.h"
#include "progress/progress_keys.h"

#include <glm/gtc/matrix_transform.hpp>

namespace campaign {

namespace {
constexpr float kSlotStep = 200.0f;
}

void levelselect::describe(engine::Binding<levelselect>& b) {
  using C = levelselect;
  b.name("levelselect")
      .field("originalWidth", &C::originalWidth)
      .field("originalHeight", &C::originalHeight)
      .field("scale", &C::scale)
      .field("levels", &C::levels)
      .field("no", &C::no)
      .field("bg", &C::bg)
      .field("level", &C::level)
      .field("locked", &C::locked)
      .field("SelectLevelStyle", &C::SelectLevelStyle)
      .field("NextButton", &C::NextButton)
      .field("homestyle", &C::homestyle);
}

void levelselect::onStart() {
  engine::World& w = *world();
  // The page and the open count are bound fields, but whatever the scene gave them is replaced
  // here.
  no = 1;
  const int32_t last = w.store().getInt(progress::keys::LastLevel);
  // A stored 0 still opens level 1; a stored 5 opens the whole first page and the first slot of
  // the second.
  levels = last == 0 ? 1 : last;
  if (level.size() < static_cast<size_t>(kLevelCount)) {
    w.log().write(gameObject().path() + ": levelselect has " + std::to_string(level.size()) +
                  " level pictures for " + std::to_string(kLevelCount) +
                  " levels; the others show locked");
  }
}

void levelselect::onUpdate() {
  if (world()->input().keyDown("Escape")) world()->app().quit();
}

void levelselect::onGUI() {
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const gui::DesignScale design(g, w.app().screenSize(), {originalWidth, originalHeight});
  scale = design.scale();
  const float W = originalWidth;
  const float H = originalHeight;
  g.drawTexture({0, 0, W, H}, bg);
  g.label({W / 1.48f, H / 4.3f - 42, 300, 100}, "SELECT LEVEL", SelectLevelStyle);
  // Past page 2 no slots are drawn, which also keeps the index within 0 to 7.
  if (no == 1 || no == 2) {
    // Slot 3 on page 2 gives index 3 + 1 * 4 = 7, which is level 8.
    for (int k = 0; k < kPerPage; ++k) drawSlot(k, k + (no - 1) * kPerPage);
  }
  // Read next pass: this pass has drawn the old page already.
  if (g.button({W / 2 + 380, H / 2 + 250, 75, 75}, "", NextButton)) ++no;
  if (g.button({W / 4 - 185, H / 3 - 20, 90, 90}, "", homestyle)) w.requestLoad("Menu");
}

void levelselect::drawSlot(int slot, int index) {
  gui::Context& g = world()->gui();
  const float d = kSlotStep * static_cast<float>(slot);
  const float x0 = originalWidth / 2 - 375;
  const float y = originalHeight / 1.28f;
  // Checked before level[index] is read, so a list with too few pictures falls back to the lock
  // instead of reading past its end.
  const bool pictured = static_cast<size_t>(index) < level.size();
  if (index < levels && pictured) {
    if (g.button({x0 + 1.02f * d, y, 150, 150}, level[static_cast<size_t>(index)], gui::Style{})) {
      startLevel(index);
    }
  } else {
    // The result is dropped on purpose of the layout: the lock is drawn as a button, yet pressing
    // it does nothing.
    g.button({x0 + 1.026f * d, y, 140, 140}, locked, gui::Style{});
  }
}

void levelselect::startLevel(int index) {
  engine::World& w = *world();
  w.app().setIndicatorStyle(engine::IndicatorStyle::Large);
  w.app().startIndicator();
  // Index 0 loads position 4 and index 7 position 11, so reordering the build list changes what
  // these pictures open.
  w.requestLoad(kFirstLevelPosition + index);
}

}  // namespace campaign
