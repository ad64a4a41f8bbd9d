// The gun showcase: shows the one object of its list that the stored "cGun" picks (0, the
// first, until something stores another index) and leaves the others as the scene has them.
#pragma once

#include "platform/engine/component_of.h"

#include <vector>

namespace menus {

class GunSelection : public engine::ComponentOf<GunSelection> {
 public:
  static void describe(engine::Binding<GunSelection>& b);

  void onStart() override;

  std::vector<engine::Ref<engine::GameObject>> GunsList;
};

}  // namespace menus
