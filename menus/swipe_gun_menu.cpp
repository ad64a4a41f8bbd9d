#include "menus/swipe_gun_menu.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/scrollbar.h"

#include <limits>

namespace menus {

namespace {

constexpr float kGlide = 0.1f;  // of the way to the item, per frame
const engine::Vec2 kSelectedScale{1.1f, 1.2f};
constexpr float kGrow = 0.5f;  // of the way to the selected scale, per frame
const engine::Vec2 kShrinkToward{-0.5f, -0.5f};
constexpr float kShrink = 0.1f;  // of the way from the selected item's scale

float lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

engine::Vec3 flatLerp(engine::Vec3 from, engine::Vec2 to, float t) {
  return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), 0.0f};
}

}  // namespace

bool inItemWindow(float scroll, float at, float spacing) {
  return at - spacing / 2 < scroll && scroll < at + spacing / 2;
}

void SwipeGunMenu::describe(engine::Binding<SwipeGunMenu>& b) {
  using C = SwipeGunMenu;
  b.name("SwipeGunMenu")
      .field("scrollbar", &C::scrollbar)
      .field("scroll_pos", &C::scroll_pos)
      .field("pos", &C::pos);
}

// With one item the spacing is infinite and its position (infinity times 0) not a number, so no
// window matches: nothing glides or grows.
void SwipeGunMenu::onUpdate() {
  const auto& items = gameObject().children();
  const size_t n = items.size();
  const float d =
      n == 1 ? std::numeric_limits<float>::infinity() : 1.0f / (static_cast<float>(n) - 1.0f);
  pos.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) pos[i] = d * static_cast<float>(i);

  engine::GameObject* barObject = scrollbar.get();
  ui::Scrollbar* bar = barObject ? barObject->getComponent<ui::Scrollbar>() : nullptr;
  if (world()->input().mouseButton(0)) {
    if (bar) scroll_pos = bar->value;
  } else if (bar) {
    for (size_t i = 0; i < n; ++i) {
      if (inItemWindow(scroll_pos, pos[i], d)) bar->value = lerp(bar->value, pos[i], kGlide);
    }
  }

  for (size_t i = 0; i < n; ++i) {
    if (!inItemWindow(scroll_pos, pos[i], d)) continue;
    engine::Transform& selected = items[i]->transform();
    selected.setLocalScale(flatLerp(selected.localScale(), kSelectedScale, kGrow));
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      items[j]->transform().setLocalScale(flatLerp(selected.localScale(), kShrinkToward, kShrink));
    }
  }
}

}  // namespace menus
