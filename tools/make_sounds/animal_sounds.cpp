// Sections: resonances, the deer, big cats and bears, the small mammals, the birds.
#include "tools/make_sounds/animal_sounds.h"

#include "tools/make_sounds/voice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace make_sounds {

namespace {

// ---------------------------------------------------------------- resonances

// A wide-open "aah" and a rounded "ooh" in a large throat: the roars move from one to the other.
constexpr Vowel kRoarOpen{{{550.0, 160.0, 1.0}, {1050.0, 200.0, 0.6}, {2500.0, 300.0, 0.2}}};
constexpr Vowel kRoarRound{{{350.0, 120.0, 1.0}, {750.0, 160.0, 0.5}, {2300.0, 300.0, 0.12}}};
// A bear's deep, closed throat.
constexpr Vowel kBearThroat{{{300.0, 150.0, 1.0}, {700.0, 200.0, 0.6}, {1300.0, 250.0, 0.25}}};
constexpr Vowel kBearOpen{{{380.0, 150.0, 1.0}, {850.0, 200.0, 0.55}, {1400.0, 250.0, 0.2}}};
// The wolf's howl is an "oo" opening to an "ow".
constexpr Vowel kHowlOo{{{450.0, 150.0, 1.0}, {900.0, 200.0, 0.3}, {2600.0, 300.0, 0.05}}};
constexpr Vowel kHowlOw{{{600.0, 180.0, 1.0}, {1000.0, 200.0, 0.35}, {2600.0, 300.0, 0.05}}};
constexpr Vowel kYelp{{{700.0, 200.0, 1.0}, {1600.0, 300.0, 0.6}, {2800.0, 400.0, 0.2}}};
// The boar's snout: nasal, wide resonances.
constexpr Vowel kSnout{{{450.0, 220.0, 1.0}, {1250.0, 260.0, 0.55}, {2500.0, 350.0, 0.15}}};
constexpr Vowel kSqueal{{{1000.0, 300.0, 1.0}, {2200.0, 400.0, 0.6}, {3300.0, 500.0, 0.25}}};
// A rabbit's tiny tract: everything high.
constexpr Vowel kSqueak{{{2200.0, 900.0, 1.0}, {3500.0, 1200.0, 0.5}, {5000.0, 1500.0, 0.2}}};
// A duck's bill: the strong, close pair of resonances of a quack, closing to a "k".
constexpr Vowel kQuack{{{950.0, 250.0, 1.0}, {1750.0, 300.0, 0.9}, {3000.0, 500.0, 0.35}}};
constexpr Vowel kQuackShut{{{600.0, 250.0, 0.6}, {1400.0, 300.0, 0.5}, {2800.0, 500.0, 0.2}}};
// A raptor's whistle-like cry, its rasp around 3 kHz.
constexpr Vowel kCry{{{3000.0, 1500.0, 1.0}, {4500.0, 1500.0, 0.4}, {6000.0, 2000.0, 0.1}}};

// Raised-cosine rise over `attack` s and fall over `release` s within [0, seconds].
auto swell(double seconds, double attack, double release) {
  return [=](double t) { return envelope(t, 0.0, attack, release, seconds); };
}

auto along(const Curve& c) {
  return [c](double t) { return c.at(t); };
}

// Brought to its peak, with 30 ms of silence after the last sound dies away.
Samples finished(Samples s, double peak) {
  normalize(s, peak);
  s.resize(s.size() + kRate * 3 / 100, 0.0);
  return s;
}

// ---------------------------------------------------------------- the deer, big cats and bears

// A rutting stag's bellow: a deep, rough roar that rises, holds and sinks as the mouth closes.
Samples stagCall() {
  return finished(
      utter({.seconds = 1.3,
             .pitch = along(Curve{{0.0, 95.0}, {0.35, 140.0}, {0.8, 130.0}, {1.25, 95.0}}),
             .loudness = swell(1.3, 0.12, 0.35),
             .from = kRoarOpen,
             .to = kRoarRound,
             .shape = [](double t) { return std::min(1.0, t / 1.3); },
             .tilt = 0.8,
             .growl = 0.45,
             .growlHz = 38.0,
             .breath = 0.25,
             .jitter = 0.02},
            201),
      0.9);
}

// A groan that sinks as the animal goes down, then the thud of its body.
Samples fallingGroan(double groanSeconds, double startHz, double endHz, double growl, double thudHz,
                     uint32_t seed) {
  Samples out =
      utter({.seconds = groanSeconds,
             .pitch = along(Curve{{0.0, startHz}, {groanSeconds, endHz}}),
             .loudness = [=](double t) { return envelope(t, 0.0, 0.03, 0.3, groanSeconds); },
             .from = kRoarOpen,
             .to = kRoarRound,
             .shape = [=](double t) { return t / groanSeconds; },
             .tilt = 0.8,
             .growl = growl,
             .growlHz = 25.0,
             .breath = 0.4,
             .jitter = 0.03},
            seed);
  mixInto(out, thud(0.4, thudHz, seed + 1), groanSeconds - 0.1, 0.9);
  return out;
}

Samples stagDeath() {
  return finished(fallingGroan(0.65, 150.0, 70.0, 0.35, 55.0, 203), 0.85);
}

// A lion's roar: bigger and lower than the stag's, swelling over a fifth of a second and falling
// away into the throat.
Samples lionCall() {
  return finished(
      utter({.seconds = 1.3,
             .pitch = along(Curve{{0.0, 130.0}, {0.3, 190.0}, {0.7, 160.0}, {1.3, 85.0}}),
             .loudness = swell(1.3, 0.2, 0.5),
             .from = kRoarOpen,
             .to = kRoarRound,
             .shape = along(Curve{{0.0, 0.0}, {0.3, 0.2}, {1.3, 1.0}}),
             .tilt = 0.7,
             .growl = 0.55,
             .growlHz = 32.0,
             .breath = 0.3,
             .jitter = 0.03},
            211),
      0.95);
}

Samples lionDeath() {
  return finished(fallingGroan(0.7, 140.0, 65.0, 0.6, 50.0, 213), 0.9);
}

// A bear's growl: a low, wobbling rumble with a heavy, irregular pulse, breathing in waves.
Samples bearCall() {
  return finished(utter({.seconds = 1.3,
                         .pitch = along(Curve{{0.0, 70.0}, {0.4, 88.0}, {0.9, 80.0}, {1.3, 62.0}}),
                         .loudness =
                             [](double t) {
                               return envelope(t, 0.0, 0.25, 0.35, 1.3) *
                                      (0.75 + 0.25 * std::sin(2.0 * kPi * 2.5 * t));
                             },
                         .from = kBearThroat,
                         .to = kBearOpen,
                         .shape = [](double t) { return std::sin(kPi * t / 1.3); },
                         .tilt = 0.6,
                         .growl = 0.75,
                         .growlHz = 22.0,
                         .breath = 0.4,
                         .jitter = 0.06},
                        221),
                  0.9);
}

Samples bearDeath() {
  return finished(fallingGroan(0.75, 110.0, 55.0, 0.7, 45.0, 223), 0.9);
}

// ---------------------------------------------------------------- the small mammals

// A wolf's howl: an almost pure tone gliding up a sixth, held with a slow vibrato, dropping at
// the end.
Samples wolfCall() {
  return finished(
      utter({.seconds = 1.3,
             .pitch = along(Curve{{0.0, 330.0}, {0.3, 520.0}, {0.9, 545.0}, {1.3, 400.0}}),
             .loudness = swell(1.3, 0.18, 0.4),
             .from = kHowlOo,
             .to = kHowlOw,
             .shape = along(Curve{{0.0, 0.0}, {0.4, 1.0}, {1.3, 0.0}}),
             .tilt = 2.0,
             .breath = 0.06,
             .jitter = 0.004,
             .vibratoHz = 5.0,
             .vibrato = 0.012},
            231),
      0.85);
}

// Three falling yelps, each weaker, and a whimper.
Samples wolfDeath() {
  Samples out;
  const double gains[] = {1.0, 0.8, 0.6};
  for (int i = 0; i < 3; ++i) {
    const Samples yelp = utter({.seconds = 0.13,
                                .pitch = along(Curve{{0.0, 950.0}, {0.13, 520.0}}),
                                .loudness = swell(0.13, 0.01, 0.06),
                                .from = kYelp,
                                .tilt = 1.2,
                                .breath = 0.15},
                               static_cast<uint32_t>(233 + i));
    mixInto(out, yelp, 0.17 * i, gains[i]);
  }
  const Samples whimper = utter({.seconds = 0.35,
                                 .pitch = along(Curve{{0.0, 720.0}, {0.35, 600.0}}),
                                 .loudness = swell(0.35, 0.05, 0.2),
                                 .from = kHowlOo,
                                 .tilt = 1.8,
                                 .breath = 0.2,
                                 .vibratoHz = 7.0,
                                 .vibrato = 0.03},
                                237);
  mixInto(out, whimper, 0.55, 0.35);
  return finished(out, 0.8);
}

// One short, rough grunt through the snout.
Samples grunt(double seconds, uint32_t seed) {
  return utter({.seconds = seconds,
                .pitch = along(Curve{{0.0, 115.0}, {seconds, 85.0}}),
                .loudness = swell(seconds, 0.02, 0.06),
                .from = kSnout,
                .tilt = 0.7,
                .growl = 0.6,
                .growlHz = 28.0,
                .breath = 0.45,
                .jitter = 0.04},
               seed);
}

// A boar's grunting: three grunts, the second a little weaker.
Samples boarCall() {
  Samples out;
  mixInto(out, grunt(0.18, 241), 0.0, 1.0);
  mixInto(out, grunt(0.14, 242), 0.27, 0.8);
  mixInto(out, grunt(0.22, 243), 0.5, 0.9);
  return finished(out, 0.75);
}

// A pig's squeal, high and harsh, cut short by the fall.
Samples boarDeath() {
  Samples out =
      utter({.seconds = 0.75,
             .pitch = along(Curve{{0.0, 650.0}, {0.15, 1050.0}, {0.6, 800.0}, {0.75, 550.0}}),
             .loudness = swell(0.75, 0.03, 0.25),
             .from = kSqueal,
             .tilt = 0.6,
             .growl = 0.3,
             .growlHz = 45.0,
             .breath = 0.2,
             .jitter = 0.03},
            245);
  mixInto(out, thud(0.35, 60.0, 246), 0.72, 0.7);
  return finished(out, 0.8);
}

// Two quick high squeaks, arched in pitch.
Samples rabbitCall() {
  Samples out;
  for (int i = 0; i < 2; ++i) {
    const Samples squeak =
        utter({.seconds = 0.12,
               .pitch = along(Curve{{0.0, 1400.0}, {0.05, 1900.0}, {0.12, 1500.0}}),
               .loudness = swell(0.12, 0.015, 0.05),
               .from = kSqueak,
               .tilt = 1.5,
               .breath = 0.1,
               .brightest = 9000.0},
              static_cast<uint32_t>(251 + i));
    mixInto(out, squeak, 0.2 * i, 1.0 - 0.2 * i);
  }
  return finished(out, 0.6);
}

// A hurt rabbit's scream: high, shaking and falling away.
Samples rabbitDeath() {
  return finished(
      utter({.seconds = 0.7,
             .pitch = along(Curve{{0.0, 1600.0}, {0.12, 2300.0}, {0.5, 1500.0}, {0.7, 1100.0}}),
             .loudness = swell(0.7, 0.02, 0.3),
             .from = kSqueak,
             .tilt = 1.0,
             .growl = 0.25,
             .growlHz = 55.0,
             .breath = 0.15,
             .vibratoHz = 11.0,
             .vibrato = 0.04,
             .brightest = 9000.0},
            253),
      0.7);
}

// ---------------------------------------------------------------- the birds

// A raptor's high, raspy cry, trilling a little.
Samples cry(double seconds, const Curve& pitch, double rasp, uint32_t seed) {
  return utter({.seconds = seconds,
                .pitch = along(pitch),
                .loudness = swell(seconds, 0.01, std::min(0.2, seconds / 3.0)),
                .from = kCry,
                .tilt = 1.0,
                .growl = rasp,
                .growlHz = 70.0,
                .breath = 0.35,
                .jitter = 0.01,
                .vibratoHz = 28.0,
                .vibrato = 0.02,
                .brightest = 9500.0},
               seed);
}

// An eagle's "kik-kik-kik, keee-arr".
Samples eagleCall() {
  Samples out;
  for (int i = 0; i < 3; ++i) {
    mixInto(out,
            cry(0.07, Curve{{0.0, 2700.0}, {0.07, 2500.0}}, 0.0, static_cast<uint32_t>(261 + i)),
            0.11 * i, 0.7);
  }
  const Curve scream{{0.0, 2500.0}, {0.15, 3000.0}, {0.45, 2700.0}, {0.75, 1900.0}};
  mixInto(out, cry(0.75, scream, 0.15, 264), 0.38, 1.0);
  return finished(out, 0.75);
}

Samples eagleDeath() {
  return finished(cry(0.45, Curve{{0.0, 2300.0}, {0.45, 1400.0}}, 0.35, 265), 0.7);
}

// One quack: a buzzy, nasal voice whose bill closes at the end.
Samples quack(double seconds, double startHz, double endHz, double growl, uint32_t seed) {
  return utter({.seconds = seconds,
                .pitch = along(Curve{{0.0, startHz}, {0.04, startHz * 1.07}, {seconds, endHz}}),
                .loudness = swell(seconds, 0.015, std::min(0.05 + growl * 0.3, seconds / 2.0)),
                .from = kQuack,
                .to = kQuackShut,
                .shape = [=](double t) { return t / seconds; },
                .tilt = 0.35,
                .growl = growl,
                .growlHz = growl > 0.3 ? 45.0 : 60.0,
                .breath = 0.2 + 0.3 * growl,
                .jitter = 0.02},
               seed);
}

Samples duckCall() {
  Samples out;
  mixInto(out, quack(0.17, 270.0, 220.0, 0.25, 271), 0.0, 1.0);
  mixInto(out, quack(0.15, 265.0, 215.0, 0.25, 272), 0.26, 0.85);
  mixInto(out, quack(0.19, 260.0, 210.0, 0.25, 273), 0.5, 0.75);
  return finished(out, 0.7);
}

// A last hoarse quack, and the bird striking the ground.
Samples duckDeath() {
  Samples out = quack(0.5, 300.0, 170.0, 0.5, 275);
  mixInto(out, thud(0.25, 90.0, 276), 0.45, 0.5);
  return finished(out, 0.7);
}

}  // namespace

void addAnimalSounds(std::vector<SoundFile>& files) {
  struct Species {
    const char* name;
    Samples (*call)();
    Samples (*death)();
  };
  const Species species[] = {
      {"stag", stagCall, stagDeath},    {"rabbit", rabbitCall, rabbitDeath},
      {"wolf", wolfCall, wolfDeath},    {"boar", boarCall, boarDeath},
      {"eagle", eagleCall, eagleDeath}, {"duck", duckCall, duckDeath},
      {"lion", lionCall, lionDeath},    {"bear", bearCall, bearDeath},
  };
  for (const Species& s : species) {
    files.push_back({std::string(s.name) + "_call.wav", s.call()});
    files.push_back({std::string(s.name) + "_death.wav", s.death()});
  }
}

}  // namespace make_sounds
