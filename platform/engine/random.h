// The game's one source of randomness, seeded so that a run can be replayed exactly.
// xoshiro128** on a splitmix64-expanded seed: the same numbers on every platform and compiler.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint32_t nextU32();
  // In [0, 1).
  float value();
  // In [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // In [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);

 private:
  uint32_t m_s[4];
};

}  // namespace engine
