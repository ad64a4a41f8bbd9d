// Writes the rig's gun sounds as small WAV files (22 050 Hz, 16-bit mono):
//   make_sounds [OUTPUT_DIR]     (default: the source tree's assets/sounds)
// rifle_fire1..7.wav: the shot of each gun, from a light crack to a heavy boom;
// bolt_end.wav, reload_start.wav, reload_end.wav: the metal of the bolt and the magazine;
// click.wav, complete.wav, failed.wav: the HUD's button click, won and lost mission jingles;
// tick.wav: one clock tick a second, looped while the last seconds of a level run out.
// The noise is seeded, so the files come out the same byte for byte on every run.
//
// Sections: the writer, the gun sounds, the HUD sounds, the list of files.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- the writer

void put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
  put16(f, static_cast<uint16_t>(v & 0xffff));
  put16(f, static_cast<uint16_t>(v >> 16));
}

bool writeWav(const std::filesystem::path& file, const std::vector<double>& samples) {
  std::ofstream f(file, std::ios::binary);
  if (!f) return false;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, dataBytes);
  for (double s : samples) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, s));
    put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32000.0))));
  }
  return static_cast<bool>(f);
}

// ---------------------------------------------------------------- the gun sounds

// A small seeded noise source in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  double next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t m_state;
};

std::vector<double> render(double seconds, const std::function<double(double)>& at) {
  std::vector<double> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / kRate);
  return out;
}

// A rifle shot: a noise crack that a one-pole filter darkens, over a falling low thump.
// `weight` 0 (light) .. 1 (heavy) deepens the thump and lengthens the tail.
std::vector<double> shot(double weight, uint32_t seed) {
  Noise noise(seed);
  const double decay = 14.0 - 8.0 * weight;       // 1/s
  const double thumpHz = 110.0 - 55.0 * weight;   // start of the falling thump
  const double smoothing = 0.35 + 0.45 * weight;  // darker noise for heavier guns
  double filtered = 0.0;
  return render(0.55 + 0.25 * weight, [&](double t) {
    filtered += (noise.next() - filtered) * (1.0 - smoothing);
    const double crack = filtered * std::exp(-decay * t);
    const double phase = 2.0 * kPi * thumpHz * (t - 0.8 * t * t);
    const double thump = std::sin(phase) * std::exp(-9.0 * t) * (0.5 + 0.4 * weight);
    const double attack = std::fmin(1.0, t * 2000.0);
    return 0.9 * attack * (crack + thump);
  });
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

// ---------------------------------------------------------------- the list of files

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: make_sounds [OUTPUT_DIR]\n";
    return 2;
  }
  const std::filesystem::path dir = argc == 2 ? argv[1] : HUNT_ASSET_DIR "/sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "make_sounds: cannot create " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::vector<std::pair<std::string, std::vector<double>>> files;
  for (int gun = 1; gun <= 7; ++gun) {
    files.emplace_back("rifle_fire" + std::to_string(gun) + ".wav",
                       shot((gun - 1) / 6.0, static_cast<uint32_t>(100 + gun)));
  }
  files.emplace_back("bolt_end.wav", boltEnd());
  files.emplace_back("reload_start.wav", reloadStart());
  files.emplace_back("reload_end.wav", reloadEnd());
  files.emplace_back("click.wav", buttonClick());
  files.emplace_back("complete.wav", missionComplete());
  files.emplace_back("failed.wav", missionFailed());
  files.emplace_back("tick.wav", clockTick());
  for (const auto& [name, samples] : files) {
    const std::filesystem::path file = dir / name;
    if (!writeWav(file, samples)) {
      std::cerr << "make_sounds: cannot write " << file.string() << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  return 0;
}
