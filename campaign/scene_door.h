// The buttons of the classic front end's hubs ("Newmenu", "Game"): a retained-UI button calls
// Open with the name of the scene it leads to.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace campaign {

class SceneDoor : public engine::ComponentOf<SceneDoor> {
 public:
  static void describe(engine::Binding<SceneDoor>& b);

  void Open(const std::string& scene);
};

}  // namespace campaign
