/*
 * Turns recipes written as functions of time into sample buffers, and buffers into WAV files. A
 * recipe is called once per sample and may draw on the curves, envelopes and filters. Finished
 * parts are added into a growing buffer or a circular one, and the peak is set by scaling. The
 * band-pass and low-pass keep state between calls, so each signal needs its own filter, fed in
 * time order.
 */
#include "tools/make_sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace make_sounds {

namespace {

// 0 at u <= 0, 1 at u >= 1, a raised cosine between.
double ease(double u) {
  if (u <= 0.0) return 0.0;
  if (u >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * u);
}

void put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
// Low half first, and put16 writes the low byte first, so 0x12345678 goes out as 78 56 34 12 on
// any host.
void put32(std::ofstream& f, uint32_t v) {
  put16(f, static_cast<uint16_t>(v & 0xffff));
  put16(f, static_cast<uint16_t>(v >> 16));
}

}  // namespace

Wobble::Wobble(double seconds, double hz, uint32_t seed) : m_hz(hz) {
  Noise noise(seed);
  // The extra value gives the last step something to ease towards: 2 s at 3 Hz makes 7 values for
  // 6 steps.
  m_values.resize(static_cast<size_t>(std::ceil(seconds * hz)) + 1);
  for (double& v : m_values) v = noise.next();
}

double Wobble::at(double t) const {
  const double pos = std::max(0.0, t * m_hz);
  const auto i = static_cast<size_t>(pos);
  const size_t n = m_values.size();
  const double a = m_values[i % n];
  const double b = m_values[(i + 1) % n];
  return a + (b - a) * ease(pos - static_cast<double>(i));
}

double Curve::at(double t) const {
  if (t <= m_points.front().first) return m_points.front().second;
  // Needs at least one point, in rising time order. Two points at the same time make a jump: t is
  // already past t0 here, so t1 - t0 can't be zero.
  for (size_t i = 1; i < m_points.size(); ++i) {
    const auto& [t1, v1] = m_points[i];
    if (t > t1) continue;
    const auto& [t0, v0] = m_points[i - 1];
    return v0 + (v1 - v0) * ease((t - t0) / (t1 - t0));
  }
  return m_points.back().second;
}

double envelope(double t, double start, double attack, double release, double end) {
  // Where attack and release overlap, the product peaks below 1.
  return ease((t - start) / attack) * ease((end - t) / release);
}

double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

BandPass::BandPass(double hz, double q) {
  const double w0 = 2.0 * kPi * hz / kRate;
  const double alpha = std::sin(w0) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  m_b0 = alpha / a0;
  m_b2 = -alpha / a0;
  m_a1 = -2.0 * std::cos(w0) / a0;
  m_a2 = (1.0 - alpha) / a0;
}

double BandPass::operator()(double x) {
  const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  m_x2 = m_x1;
  m_x1 = x;
  m_y2 = m_y1;
  m_y1 = y;
  return y;
}

LowPass::LowPass(double hz) : m_a(1.0 - std::exp(-2.0 * kPi * hz / kRate)) {}

std::vector<double> render(double seconds, const std::function<double(double)>& at) {
  std::vector<double> out(static_cast<size_t>(seconds * kRate));
  // Runs in rising time order, so a recipe may carry a phase or a filter from one sample to the
  // next.
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / kRate);
  return out;
}

void mixInto(Samples& out, const Samples& part, double atSeconds, double gain) {
  const auto start = static_cast<size_t>(std::lround(atSeconds * kRate));
  if (out.size() < start + part.size()) out.resize(start + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) out[start + i] += gain * part[i];
}

void mixIntoLoop(Samples& out, const Samples& part, double atSeconds, double gain) {
  const auto n = static_cast<long>(out.size());
  // The remainder keeps its sign: in a loop of 100 samples, -130 gives -30, which becomes 70. The
  // loop must not be empty.
  long at = std::lround(atSeconds * kRate) % n;
  if (at < 0) at += n;
  for (size_t i = 0; i < part.size(); ++i) {
    out[static_cast<size_t>((at + static_cast<long>(i)) % n)] += gain * part[i];
  }
}

Samples filterLoop(const Samples& loop, const std::function<double(double)>& filter) {
  for (double x : loop) filter(x);
  Samples out(loop.size());
  for (size_t i = 0; i < loop.size(); ++i) out[i] = filter(loop[i]);
  return out;
}

void normalize(Samples& samples, double peak) {
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale by; dividing by it would give NaN.
  if (loudest == 0.0) return;
  for (double& s : samples) s *= peak / loudest;
}

bool writeWav(const std::filesystem::path& file, const Samples& samples) {
  std::ofstream f(file, std::ios::binary);
  if (!f) return false;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The size counts what follows this field: 36 header bytes plus the data. One second has 44100
  // data bytes, so 44136.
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

}  // namespace make_sounds
