// An animal's voice as a source and a filter: a train of harmonics on a pitch contour, each
// harmonic as loud as the vocal tract's resonances (formants) let it be at its frequency, with
// breath through the same resonances and a growl that pulses the voice. And the thud of a body
// falling to the ground.
#pragma once

#include "tools/make_sounds/synth.h"

#include <array>
#include <cstdint>
#include <functional>

namespace make_sounds {

// One resonance of the vocal tract: centre and width in Hz, and its height.
struct Formant {
  double hz;
  double width;
  double gain;
};
// The three lowest resonances: what makes an "aah" an "aah" and a quack a quack.
using Vowel = std::array<Formant, 3>;

struct Utterance {
  double seconds = 1.0;
  std::function<double(double)> pitch = nullptr;     // Hz at t seconds
  std::function<double(double)> loudness = nullptr;  // 0..1 at t; 0 at both ends
  Vowel from{};                                      // the resonances at the start...
  Vowel to{};                                        // ...moving towards these
  std::function<double(double)> shape = nullptr;     // 0 (from) .. 1 (to) at t; null: `from`
  double tilt = 1.0;      // harmonic k is weighted k^-tilt: high for a pure tone, low for a buzz
  double growl = 0.0;     // 0..1: depth of the pulsing of a rough voice
  double growlHz = 30.0;  // pulses a second
  double breath = 0.0;    // hiss through the resonances, relative to the voice
  double jitter = 0.0;    // random wander of the pitch, as a fraction of it
  double vibratoHz = 0.0;
  double vibrato = 0.0;       // depth, as a fraction of the pitch
  double brightest = 6000.0;  // Hz: harmonics fade out towards here (and towards Nyquist)
};

// The utterance, from silence to silence.
Samples utter(const Utterance& u, uint32_t seed);

// A body falling to the ground: a short low thump with a dull scuff of noise, `seconds` long.
Samples thud(double seconds, double hz, uint32_t seed);

}  // namespace make_sounds
