/*
 * Spreads a 64-bit seed over four state words and steps them with xors, shifts and rotates. Each
 * number handed out costs one nextU32() draw, except that an empty int range draws nothing, so a
 * replay needs the same calls in the same order.
 */
#include "platform/engine/random.h"

namespace engine {

namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::reseed(uint64_t seed) {
  uint64_t x = seed;
  const uint64_t a = splitmix64(x);
  const uint64_t b = splitmix64(x);
  m_s[0] = static_cast<uint32_t>(a);
  m_s[1] = static_cast<uint32_t>(a >> 32);
  m_s[2] = static_cast<uint32_t>(b);
  m_s[3] = static_cast<uint32_t>(b >> 32);
  // From an all-zero state every later draw would be 0.
  if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0) m_s[0] = 1;
}

uint32_t Random::nextU32() {
  const uint32_t result = rotl(m_s[1] * 5, 7) * 9;
  const uint32_t t = m_s[1] << 9;
  m_s[2] ^= m_s[0];
  m_s[3] ^= m_s[1];
  m_s[1] ^= m_s[2];
  m_s[0] ^= m_s[3];
  m_s[2] ^= t;
  m_s[3] = rotl(m_s[3], 11);
  return result;
}

float Random::value() {
  return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Scales the draw instead of taking a remainder: with span 6, a draw of 0x80000000 gives 3.
  return static_cast<int>(minInclusive + static_cast<int64_t>((nextU32() * span) >> 32));
}

float Random::range(float minInclusive, float maxInclusive) {
  // Dividing by 2^24 - 1 lets the largest draw reach t = 1.
  const float t = static_cast<float>(nextU32() >> 8) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
