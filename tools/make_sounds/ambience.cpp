// Sections: the instruments, the music loop and its intro, the water.
#include "tools/make_sounds/ambience.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace make_sounds {

namespace {

constexpr double kBeat = 0.75;  // s: 80 beats a minute
constexpr double kBar = 4.0 * kBeat;
constexpr int kChordBars = 2;
constexpr double kLoopSeconds = 4 * kChordBars * kBar;  // four chords
constexpr double kWaterSeconds = 8.0;

// ---------------------------------------------------------------- the instruments

// A soft plucked string (a harp or a kalimba): its overtones die first. Rings 1.8 s.
Samples pluck(double hz, double velocity) {
  return render(1.8, [=](double t) {
    const double p = 2.0 * kPi * hz * t;
    const double tone = std::sin(p) + 0.3 * std::exp(-2.0 * t) * std::sin(2.0 * p) +
                        0.1 * std::exp(-4.0 * t) * std::sin(3.0 * p);
    return velocity * envelope(t, 0.0, 0.004, 0.15, 1.8) * std::exp(-2.2 * t) * tone;
  });
}

// A warm pad tone: three voices a few cents apart, so it shimmers, swelling in and out slowly.
Samples padTone(double hz, double seconds) {
  constexpr double kCents[] = {-7.0, 0.0, 7.0};
  return render(seconds, [=](double t) {
    double s = 0.0;
    for (double cents : kCents) {
      const double p = 2.0 * kPi * hz * std::pow(2.0, cents / 1200.0) * t;
      s += std::sin(p) + 0.25 * std::sin(2.0 * p) + 0.08 * std::sin(3.0 * p);
    }
    return envelope(t, 0.0, 1.5, 1.75, seconds) * s / 3.0;
  });
}

// A round bass note for one bar.
Samples bassNote(double hz) {
  return render(kBar, [=](double t) {
    const double p = 2.0 * kPi * hz * t;
    return envelope(t, 0.0, 0.02, 0.3, kBar) * std::exp(-0.8 * t) *
           (std::sin(p) + 0.2 * std::sin(2.0 * p));
  });
}

// A breathy flute note with a vibrato that comes in after the attack.
Samples flute(double hz, double seconds, uint32_t seed) {
  Noise noise(seed);
  LowPass air(1500.0);
  double phase = 0.0;
  return render(seconds, [&, hz, seconds](double t) {
    const double vibrato = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    phase += 2.0 * kPi * hz * (1.0 + vibrato * std::sin(2.0 * kPi * 5.5 * t)) / kRate;
    const double tone =
        std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.05 * std::sin(3.0 * phase);
    return envelope(t, 0.0, 0.06, 0.15, seconds) * (tone + 0.6 * air(noise.next()));
  });
}

// Repeats of the sound `delay` seconds apart, each `feedback` as loud and a little darker.
// On a loop the repeats run on round the end into the start.
Samples echo(const Samples& dry, double delay, double feedback, bool loop) {
  const size_t n = dry.size();
  const auto d = static_cast<size_t>(std::lround(delay * kRate));
  Samples wet(n, 0.0);
  LowPass damp(2500.0);
  // On a loop a first pass fills the repeats that wrap round; the second is the steady state.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const double back = (i >= d || loop) ? wet[(i + n - d) % n] : 0.0;
      wet[i] = dry[i] + feedback * damp(back);
    }
  }
  return wet;
}

// ---------------------------------------------------------------- the music loop and its intro

struct Chord {
  std::array<int, 3> pad;  // MIDI notes, voiced close round G3 so the chords glide into each other
  int bass;
  std::array<int, 8> arpeggio[kChordBars];  // eighth notes of each bar
};

// G, E minor, C, D: the D bar's C leads back to G across the loop's seam.
constexpr Chord kChords[] = {
    {{55, 59, 62}, 43, {{{67, 71, 74, 79, 74, 71, 67, 71}}, {{67, 71, 74, 76, 74, 71, 74, 71}}}},
    {{55, 59, 64}, 40, {{{64, 67, 71, 76, 71, 67, 64, 67}}, {{64, 67, 71, 74, 71, 67, 71, 67}}}},
    {{55, 60, 64}, 36, {{{64, 67, 72, 76, 72, 67, 64, 67}}, {{60, 64, 67, 72, 67, 64, 67, 64}}}},
    {{54, 57, 62}, 38, {{{62, 66, 69, 74, 69, 66, 62, 66}}, {{62, 66, 69, 72, 69, 66, 69, 66}}}},
};

Samples musicLoop() {
  Samples loop(static_cast<size_t>(kLoopSeconds * kRate), 0.0);
  constexpr double kChordSeconds = kChordBars * kBar;
  for (size_t c = 0; c < std::size(kChords); ++c) {
    const Chord& chord = kChords[c];
    const double start = static_cast<double>(c) * kChordSeconds;
    // Each pad swells in before its chord and fades after it: neighbours cross-fade.
    for (int note : chord.pad) {
      mixIntoLoop(loop, padTone(midiHz(note), kChordSeconds + 1.75), start - 0.75, 0.05);
    }
    for (int bar = 0; bar < kChordBars; ++bar) {
      const double barStart = start + bar * kBar;
      mixIntoLoop(loop, bassNote(midiHz(chord.bass)), barStart, 0.22);
      for (size_t i = 0; i < 8; ++i) {
        const double velocity = i % 4 == 0 ? 1.0 : (i % 2 == 0 ? 0.8 : 0.65);
        mixIntoLoop(loop, pluck(midiHz(chord.arpeggio[bar][i]), velocity),
                    barStart + static_cast<double>(i) * kBeat / 2.0, 0.16);
      }
    }
  }
  Samples out = echo(loop, 0.75 * kBeat, 0.28, true);
  normalize(out, 0.8);
  return out;
}

// D G F# E D on a flute: played once over the loop's first bars, where the G chord lies.
Samples musicIntro() {
  struct Note {
    double beat;
    double beats;
    int midi;
  };
  constexpr Note kPhrase[] = {
      {0.0, 1.0, 74}, {1.0, 1.0, 79}, {2.0, 0.5, 78}, {2.5, 0.5, 76}, {3.0, 2.5, 74}};
  constexpr double kSeconds = 4.8;
  Samples phrase(static_cast<size_t>(kSeconds * kRate), 0.0);
  for (const Note& n : kPhrase) {
    mixInto(phrase, flute(midiHz(n.midi), n.beats * kBeat + 0.05, static_cast<uint32_t>(n.midi)),
            n.beat * kBeat);
  }
  Samples out = echo(phrase, 0.75 * kBeat, 0.28, false);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= envelope(static_cast<double>(i) / kRate, 0.0, 0.001, 0.5, kSeconds);
  }
  normalize(out, 0.5);
  return out;
}

// ---------------------------------------------------------------- the water

// One bubble's gurgle: a sine that rises as the bubble nears the surface, dying in `tau` s.
Samples bubble(double hz, double tau) {
  const double seconds = 5.0 * tau;
  double phase = 0.0;
  return render(seconds, [&, hz, tau, seconds](double t) {
    phase += 2.0 * kPi * hz * (1.0 + 2.0 * t) / kRate;
    return envelope(t, 0.0, 0.001, seconds / 4.0, seconds) * std::exp(-t / tau) * std::sin(phase);
  });
}

// A lake shore by a stream: a soft hiss of running water, the low wash of four waves and a
// gurgle of a few bubbles about twice a second.
Samples water() {
  const auto n = static_cast<size_t>(kWaterSeconds * kRate);
  Noise noise(301);
  Samples white(n);
  for (double& w : white) w = noise.next();
  BandPass band(1200.0, 0.6);
  Samples hiss = filterLoop(white, [&](double x) { return band(x); });
  LowPass low1(260.0);
  LowPass low2(260.0);
  Samples wash = filterLoop(white, [&](double x) { return low2(low1(x)); });
  normalize(hiss, 1.0);
  normalize(wash, 1.0);
  Samples out(n);
  for (size_t i = 0; i < n; ++i) {
    // Whole cycles per loop, so the swells join at the seam.
    const double u = 2.0 * kPi * static_cast<double>(i) / static_cast<double>(n);
    const double swell = 1.0 + 0.3 * std::sin(3.0 * u) + 0.2 * std::sin(5.0 * u + 1.3);
    const double lap = std::pow(0.5 + 0.5 * std::sin(4.0 * u), 2.0);
    out[i] = 0.35 * swell * hiss[i] + 0.6 * (0.3 + 0.7 * lap) * wash[i];
  }
  Noise dice(303);
  constexpr int kGurgles = 16;
  constexpr double kSpacing = kWaterSeconds / kGurgles;
  for (int g = 0; g < kGurgles; ++g) {
    double when = g * kSpacing + dice.range(0.0, 0.8 * kSpacing);
    const int bubbles = 2 + static_cast<int>(dice.range(0.0, 4.0));
    for (int b = 0; b < bubbles; ++b) {
      const double hz = 300.0 * std::pow(2.0, dice.range(0.0, 2.2));
      const double tau = dice.range(0.02, 0.06);
      mixIntoLoop(out, bubble(hz, tau), when, dice.range(0.08, 0.25));
      when += dice.range(0.02, 0.07);
    }
  }
  normalize(out, 0.7);
  return out;
}

}  // namespace

void addAmbience(std::vector<SoundFile>& files) {
  files.push_back({"music_loop.wav", musicLoop()});
  files.push_back({"music_intro.wav", musicIntro()});
  files.push_back({"water.wav", water()});
}

}  // namespace make_sounds
