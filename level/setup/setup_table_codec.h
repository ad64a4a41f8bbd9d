// How a scene file writes a level's set-up table, as the `setup` field of its set-up component:
//
//   setup:
//     evaluation: firstPerAnimal      # or everyRow (see Evaluation); default firstPerAnimal
//     resetsTimeScale: true           # optional: time scale 1 before any row
//     player: /Player                 # the player's root, needed by rows with a camera point
//     switched: [/Stag1, /Stag2, /Rabbit0]
//     rows:
//       - {flag: Staglevel3, icon: textures/ui/kill_stag.png, camera: /campoint1,
//          active: [/Stag1, /Stag2]}
//       - {flag: Ducklevel1, icon: textures/ui/kill_duck.png, fog: true, active: [/Duck1]}
//       - {flag: Lionlevel1, icon: textures/ui/kill_lion.png, unlocks: false, active: [/Lion1]}
//       - {flag: Staglevel1Night, icon: textures/ui/kill_stag.png, night: true, unlocks: false,
//          active: [/Stag1]}
//
// A row's flag is one of the 48 level flags or a campaign flag, each at most once per table; a
// campaign flag opens no level, so its row says `unlocks: false`. Every row names the picture the
// kill counter shows while its level plays (`icon`), since one scene hunts several animals. A row
// turns on the objects it lists, every one of them switched, and turns the other switched objects
// off. A row is foggy or at night, not both. A camera point is an empty marker (no components, no
// children). Every fault is a load error at its place.
#pragma once

#include "level/setup/setup_table.h"
#include "platform/engine/field_codec.h"

namespace engine {

template <>
struct FieldCodec<level::SetupTable> {
  static std::string typeName() { return "level set-up table"; }
  static void parse(const YAML::Node& n, level::SetupTable& v, ParseContext& ctx);
  static std::string format(const level::SetupTable& v);
};

}  // namespace engine
