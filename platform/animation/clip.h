#pragma once

#include "platform/animation/trs.h"

#include <string>
#include <vector>

namespace anim {

// What a clip does when its time reaches its length.
enum class WrapMode {
  Loop,   // starts over from 0
  Once,   // keeps its last pose but is no longer playing
  Clamp,  // keeps its last pose and stays playing
};

template <typename T>
struct Key {
  float time;  // seconds from the clip's start, strictly increasing within a channel
  T value;
};

// The keys of one part. An empty channel leaves that part of the rest pose alone.
struct Track {
  int part = -1;  // index in the model's rig
  std::vector<Key<glm::vec3>> position;
  std::vector<Key<glm::quat>> rotation;
  std::vector<Key<glm::vec3>> scale;
};

struct Clip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  WrapMode wrap = WrapMode::Loop;
  float speed = 1.0f;  // playback rate, >= 0
  std::vector<Track> tracks;
};

// The track's pose at a time: positions and scales interpolate linearly between keys, rotations
// along the shortest arc; before the first key a channel holds the first key's value, after the
// last the last key's. Channels without keys take the rest pose's value.
Trs sample(const Track& track, float time, const Trs& rest);

}  // namespace anim
