// Sections: the gun sounds, the HUD sounds.
#include "tools/make_sounds/gun_sounds.h"

#include <cmath>
#include <string>

namespace make_sounds {

namespace {

// ---------------------------------------------------------------- the gun sounds

// A rifle shot: a noise crack that a one-pole filter darkens, over a falling low thump.
// `weight` 0 (light) .. 1 (heavy) deepens the thump and lengthens the tail. Crack and thump
// together would overshoot full scale, so the shot is brought just under it.
std::vector<double> shot(double weight, uint32_t seed) {
  Noise noise(seed);
  const double decay = 14.0 - 8.0 * weight;       // 1/s
  const double thumpHz = 110.0 - 55.0 * weight;   // start of the falling thump
  const double smoothing = 0.35 + 0.45 * weight;  // darker noise for heavier guns
  double filtered = 0.0;
  Samples out = render(0.55 + 0.25 * weight, [&](double t) {
    filtered += (noise.next() - filtered) * (1.0 - smoothing);
    const double crack = filtered * std::exp(-decay * t);
    const double phase = 2.0 * kPi * thumpHz * (t - 0.8 * t * t);
    const double thump = std::sin(phase) * std::exp(-9.0 * t) * (0.5 + 0.4 * weight);
    const double attack = std::fmin(1.0, t * 2000.0);
    return 0.9 * attack * (crack + thump);
  });
  normalize(out, 0.97);
  return out;
}

// A metallic click at `at` seconds: a ringing partial and a burst of noise, both short.
double click(double t, double at, double hz, Noise& noise) {
  const double u = t - at;
  if (u < 0.0) return 0.0;
  const double ring = std::sin(2.0 * kPi * hz * u) * std::exp(-60.0 * u);
  return 0.6 * ring + 0.4 * noise.next() * std::exp(-150.0 * u);
}

std::vector<double> boltEnd() {
  Noise noise(7);
  return render(0.3, [&](double t) {
    return click(t, 0.0, 2400.0, noise) + 0.8 * click(t, 0.12, 3100.0, noise);
  });
}

// A slide of the magazine catch: filtered noise swelling and fading, then a click.
std::vector<double> reloadStart() {
  Noise noise(11);
  double filtered = 0.0;
  return render(0.45, [&](double t) {
    filtered += (noise.next() - filtered) * 0.3;
    const double slide = filtered * 0.35 * std::sin(kPi * std::fmin(t / 0.25, 1.0));
    return slide + click(t, 0.28, 1800.0, noise);
  });
}

std::vector<double> reloadEnd() {
  Noise noise(13);
  return render(0.3, [&](double t) {
    return click(t, 0.0, 1500.0, noise) + 0.9 * click(t, 0.06, 2600.0, noise);
  });
}

// ---------------------------------------------------------------- the HUD sounds

// A short bright blip with a breath of noise, so a tap feels taken without masking the game.
std::vector<double> buttonClick() {
  Noise noise(17);
  return render(0.06, [&](double t) {
    const double tone = std::sin(2.0 * kPi * 1650.0 * t) * std::exp(-90.0 * t);
    const double breath = noise.next() * std::exp(-400.0 * t);
    return 0.55 * std::fmin(1.0, t * 4000.0) * (tone + 0.35 * breath);
  });
}

// A note with a few harmonics (a soft brass), a quick attack and an exponential fade;
// silent outside [start, start + length).
double note(double t, double start, double length, double hz) {
  const double u = t - start;
  if (u < 0.0 || u >= length) return 0.0;
  const double phase = 2.0 * kPi * hz * u;
  const double voice = std::sin(phase) + 0.45 * std::sin(2.0 * phase) + 0.2 * std::sin(3.0 * phase);
  const double attack = std::fmin(1.0, u / 0.008);
  const double release = std::fmin(1.0, (length - u) / 0.03);
  return voice * attack * release * std::exp(-3.5 * u);
}

// A rising major arpeggio, C5 E5 G5, landing on a held C6 with its fifth below.
std::vector<double> missionComplete() {
  return render(1.0, [](double t) {
    const double run =
        note(t, 0.0, 0.16, 523.25) + note(t, 0.12, 0.16, 659.25) + note(t, 0.24, 0.16, 783.99);
    const double last = note(t, 0.36, 0.64, 1046.5) + 0.5 * note(t, 0.36, 0.64, 783.99);
    return 0.3 * (run + last);
  });
}

// A tone sliding down over two octaves (G4 to about D2) with a slow wobble, fading as it falls.
std::vector<double> missionFailed() {
  constexpr double kStartHz = 392.0;
  constexpr double kFall = 1.6;  // 1/s: the pitch halves about every 0.43 s
  return render(1.0, [](double t) {
    const double glide = kStartHz * (1.0 - std::exp(-kFall * t)) / kFall;
    const double phase = 2.0 * kPi * glide + 0.6 * std::sin(2.0 * kPi * 5.0 * t);
    const double voice = std::sin(phase) + 0.3 * std::sin(3.0 * phase);
    const double attack = std::fmin(1.0, t / 0.01);
    const double release = std::fmin(1.0, (1.0 - t) / 0.05);
    return 0.45 * voice * attack * release * std::exp(-1.2 * t);
  });
}

// One woody tick at the start of a second of silence: looped, it ticks once a second, in step
// with the countdown.
std::vector<double> clockTick() {
  Noise noise(19);
  double filtered = 0.0;
  return render(1.0, [&](double t) {
    filtered += (noise.next() - filtered) * 0.5;
    const double body = std::sin(2.0 * kPi * 900.0 * t) * std::exp(-160.0 * t);
    const double knock = filtered * std::exp(-250.0 * t);
    return 0.7 * std::fmin(1.0, t * 3000.0) * (body + 0.5 * knock);
  });
}

}  // namespace

void addGunAndHudSounds(std::vector<SoundFile>& files) {
  for (int gun = 1; gun <= 7; ++gun) {
    files.push_back({"rifle_fire" + std::to_string(gun) + ".wav",
                     shot((gun - 1) / 6.0, static_cast<uint32_t>(100 + gun))});
  }
  files.push_back({"bolt_end.wav", boltEnd()});
  files.push_back({"reload_start.wav", reloadStart()});
  files.push_back({"reload_end.wav", reloadEnd()});
  files.push_back({"click.wav", buttonClick()});
  files.push_back({"complete.wav", missionComplete()});
  files.push_back({"failed.wav", missionFailed()});
  files.push_back({"tick.wav", clockTick()});
}

}  // namespace make_sounds
