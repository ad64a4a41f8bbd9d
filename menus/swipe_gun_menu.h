// The swipe carousel: a horizontal list of items (the children of its object, in order) laid
// along a scroll list. While the pointer is held the list follows the drag; once released its
// scrollbar glides to the item nearest the last dragged position, and that item grows while the
// others shrink from it.
#pragma once

#include "platform/engine/component_of.h"

#include <vector>

namespace menus {

class SwipeGunMenu : public engine::ComponentOf<SwipeGunMenu> {
 public:
  static void describe(engine::Binding<SwipeGunMenu>& b);

  void onUpdate() override;

  engine::Ref<engine::GameObject> scrollbar;  // carries the list's ui::Scrollbar
  float scroll_pos = 0.0f;                    // the scrollbar's value when last dragged
  std::vector<float> pos;                     // each item's scrollbar value, rebuilt every frame
};

// Whether `scroll` falls strictly inside the window of the item at `at`, `spacing` wide. A
// spacing that is not finite (one item) or a position that is not a number matches nothing.
bool inItemWindow(float scroll, float at, float spacing);

}  // namespace menus
