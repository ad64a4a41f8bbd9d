#include "tools/make_sounds/voice.h"

#include <algorithm>
#include <cmath>

namespace make_sounds {

namespace {

// Enough for the lowest voice, a bear's 60 Hz, to reach past 6 kHz and fade there.
constexpr int kMostHarmonics = 400;

double resonance(double f, const Vowel& v) {
  double height = 0.0;
  for (const Formant& r : v) {
    const double x = (f - r.hz) / (0.5 * r.width);
    height += r.gain / (1.0 + x * x);
  }
  return height;
}

Vowel blend(const Vowel& a, const Vowel& b, double u) {
  Vowel v;
  for (size_t i = 0; i < v.size(); ++i) {
    v[i] = {a[i].hz + (b[i].hz - a[i].hz) * u, a[i].width + (b[i].width - a[i].width) * u,
            a[i].gain + (b[i].gain - a[i].gain) * u};
  }
  return v;
}

}  // namespace

Samples utter(const Utterance& u, uint32_t seed) {
  Noise noise(seed);
  const Wobble wander(u.seconds, 18.0, seed * 31u + 7u);
  const Wobble growlWander(u.seconds, 6.0, seed * 17u + 3u);
  BandPass hiss1(u.from[0].hz, u.from[0].hz / u.from[0].width);
  BandPass hiss2(u.from[1].hz, u.from[1].hz / u.from[1].width);
  // Each harmonic gets its own fixed phase, as a throat's resonances shift them: harmonics all in
  // step would add up to sharp pulses, loud in peak but thin to the ear.
  std::array<double, kMostHarmonics + 1> sinPart{};
  std::array<double, kMostHarmonics + 1> cosPart{};
  Noise phases(seed * 7u + 1u);
  for (int k = 1; k <= kMostHarmonics; ++k) {
    const double theta = kPi * phases.next();
    const double w = std::pow(k, -u.tilt);
    sinPart[k] = w * std::cos(theta);
    cosPart[k] = w * std::sin(theta);
  }
  const double top = std::min(u.brightest, 0.45 * kRate);

  // Voice and breath are made apart and each brought to full scale, so `breath` is their ratio.
  Samples breath;
  double phase = 0.0;
  double growlPhase = 0.0;
  Samples voice = render(u.seconds, [&](double t) {
    const double wave = 1.0 + u.vibrato * std::sin(2.0 * kPi * u.vibratoHz * t);
    const double f0 = u.pitch(t) * wave * (1.0 + u.jitter * wander.at(t));
    phase = std::fmod(phase + 2.0 * kPi * f0 / kRate, 2.0 * kPi);
    const Vowel v = u.shape ? blend(u.from, u.to, u.shape(t)) : u.from;
    // sin(k·phase + theta) from sin(kx) and cos(kx), each by the recurrence
    // f(kx) = 2 cos(x) f((k-1)x) - f((k-2)x).
    const double twoCos = 2.0 * std::cos(phase);
    double sinBefore = 0.0;
    double sinK = std::sin(phase);
    double cosBefore = 1.0;
    double cosK = std::cos(phase);
    double sum = 0.0;
    for (int k = 1; k <= kMostHarmonics && k * f0 < top; ++k) {
      const double f = k * f0;
      const double fade = std::min(1.0, (top - f) / (0.2 * top));
      sum += (sinK * sinPart[k] + cosK * cosPart[k]) * resonance(f, v) * fade;
      const double sinNext = twoCos * sinK - sinBefore;
      const double cosNext = twoCos * cosK - cosBefore;
      sinBefore = sinK;
      sinK = sinNext;
      cosBefore = cosK;
      cosK = cosNext;
    }
    growlPhase += 2.0 * kPi * u.growlHz * (1.0 + 0.25 * growlWander.at(t)) / kRate;
    const double pulse = 1.0 - u.growl * (0.5 - 0.5 * std::cos(growlPhase));
    const double n = noise.next();
    breath.push_back(u.loudness(t) * (hiss1(n) + 0.6 * hiss2(n)) * (0.6 + 0.4 * pulse));
    return u.loudness(t) * sum * pulse;
  });
  normalize(voice, 1.0);
  normalize(breath, 1.0);
  for (size_t i = 0; i < voice.size(); ++i) voice[i] += u.breath * breath[i];
  normalize(voice, 1.0);
  return voice;
}

Samples thud(double seconds, double hz, uint32_t seed) {
  Noise noise(seed);
  LowPass dull(350.0);
  double phase = 0.0;
  Samples out = render(seconds, [&](double t) {
    phase += 2.0 * kPi * hz * (1.0 + 0.6 * std::exp(-25.0 * t)) / kRate;
    const double body = std::sin(phase) * std::exp(-13.0 * t);
    const double scuff = dull(noise.next()) * std::exp(-30.0 * t);
    return envelope(t, 0.0, 0.004, 0.03, seconds) * (body + 2.5 * scuff);
  });
  normalize(out, 1.0);
  return out;
}

}  // namespace make_sounds
