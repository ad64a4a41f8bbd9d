/*
 * Finds a clip's index by comparing names from the first clip on.
 */
#include "platform/animation/model.h"

namespace anim {

int Model::findClip(std::string_view name) const {
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
    if (clips[i].name == name) return i;
  }
  return -1;
}

}  // namespace anim
