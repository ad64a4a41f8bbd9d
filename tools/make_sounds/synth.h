// The building blocks every recipe of make_sounds uses: seeded noise, smooth curves, filters,
// mixing into one-shot and looping buffers, and the WAV writer. Samples are doubles in [-1, 1]
// at 22 050 Hz; a loop's buffer is circular (its last sample leads into its first).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace make_sounds {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;

// One file the tool writes: its name in the output folder and its samples.
struct SoundFile {
  std::string name;
  Samples samples;
};

// A small seeded noise source in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  double next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
  }
  // In [min, max).
  double range(double min, double max) { return min + (max - min) * (0.5 + 0.5 * next()); }

 private:
  uint32_t m_state;
};

// A smooth random wander in [-1, 1]: a new value `hz` times a second, eased between. Over a loop
// of a whole number of steps it wraps, so it joins its own start.
class Wobble {
 public:
  Wobble(double seconds, double hz, uint32_t seed);
  double at(double t) const;

 private:
  std::vector<double> m_values;
  double m_hz;
};

// A value eased (raised cosine) from point to point of (seconds, value) pairs, held beyond the
// first and last.
class Curve {
 public:
  Curve(std::initializer_list<std::pair<double, double>> points) : m_points(points) {}
  double at(double t) const;

 private:
  std::vector<std::pair<double, double>> m_points;
};

// 0 before `start`, rising (raised cosine) over `attack`, 1 until `release` before `end`, 0 at
// and after `end`.
double envelope(double t, double start, double attack, double release, double end);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiHz(double note);

// A band-pass biquad with 0 dB at its centre.
class BandPass {
 public:
  BandPass(double hz, double q);
  double operator()(double x);

 private:
  double m_b0, m_b2, m_a1, m_a2;
  double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

// A one-pole low-pass at `hz`.
class LowPass {
 public:
  explicit LowPass(double hz);
  double operator()(double x) { return m_y += (x - m_y) * m_a; }

 private:
  double m_a;
  double m_y = 0.0;
};

std::vector<double> render(double seconds, const std::function<double(double)>& at);

// Adds `part` into `out` from `atSeconds` on, growing `out` when the part runs past its end.
void mixInto(Samples& out, const Samples& part, double atSeconds, double gain = 1.0);
// Adds `part` into the loop `out` from `atSeconds` on, wrapping past the end to the start.
void mixIntoLoop(Samples& out, const Samples& part, double atSeconds, double gain = 1.0);

// Runs a filter over a loop as if it had always been looping: a first pass settles the filter's
// state, the second pass is kept.
Samples filterLoop(const Samples& loop, const std::function<double(double)>& filter);

// Scales so the loudest sample is `peak`.
void normalize(Samples& samples, double peak);

// Writes 16-bit mono PCM; 1.0 is written as 32000, a little below full scale.
bool writeWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace make_sounds
