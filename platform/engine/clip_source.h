// Implemented by components that play animation clips, so tools can ask what plays without
// knowing the animation layer.
#pragma once

#include <string>

namespace engine {

class ClipSource {
 public:
  virtual ~ClipSource() = default;
  // The clip that plays with the most weight, "" when none.
  virtual std::string playingClip() const = 0;
};

}  // namespace engine
