#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/rig.h"

#include <string_view>
#include <vector>

namespace anim {

// A rig and the clips that move it; shared, read-only, by every animal of one species.
struct Model {
  Rig rig;
  std::vector<Clip> clips;

  // Index of the clip with this name, -1 if there is none.
  int findClip(std::string_view name) const;
};

}  // namespace anim
