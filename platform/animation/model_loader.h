#pragma once

// Model files: a rig of named parts and its named clips, in YAML. Units are metres and seconds;
// the space is right-handed with Y up. FORMAT.md beside this header has the full description.
//
//   parts:                      # required list; a parent comes before its children
//     - name: body              # required, unique in the model
//       parent: hips            # optional: an earlier part's name; absent for a root
//       position: [0, 1, 0]     # from the parent's origin, default [0, 0, 0]
//       rotation: [0, 90, 0]    # Euler degrees [x, y, z]: yaw Y, then pitch X, then roll Z
//       scale: 1                # a number or [x, y, z], default 1; also scales the children
//       shape: box              # box | ellipsoid | cylinder | cone | none (default)
//       size: [1.2, 0.6, 0.5]   # full extents, required with a shape; cylinders and cones on Y
//       offset: [0, -0.2, 0]    # shape centre from the part's origin (its pivot), default 0
//       color: "#8b5a2b"        # quoted "#rrggbb" / "#rrggbbaa", or [r, g, b(, a)] in 0..1
//   clips:                      # optional map from clip name to clip
//     walk:
//       length: 1.0             # seconds, required, > 0
//       wrap: loop              # loop (default) | once | clamp
//       speed: 1                # playback rate, >= 0, default 1
//       tracks:                 # map from part name to channels; each channel is optional
//         legFL:
//           rotation: [[0, [20, 0, 0]], [0.5, [-20, 0, 0]], [1, [20, 0, 0]]]
//           position: [[0, [0, 0.5, 0]], [1, [0, 0.6, 0]]]
//           scale: [[0, 1], [1, [1, 1.2, 1]]]
//       sharedTracks: fold_legs # optional: also the tracks of clips/fold_legs.yaml beside the
//                               # model, for the parts `tracks` leaves out
//
// A keyframe is [time, value]; times rise strictly and lie in [0, length]. Every mistake, from a
// YAML syntax error to an unknown key, raises ModelError with "file:line:column: message".

#include "platform/animation/model.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace anim {

class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and checks a model file. Throws ModelError naming the file and the place.
Model loadModel(const std::filesystem::path& path);

// Parses model text; `source` names it in error messages (usually the file's path).
Model parseModel(std::string_view text, std::string_view source);

}  // namespace anim
