// What the screen-only hunter sees in its frames: the parts of the picture that changed between
// two frames taken with the view held still, grouped into blobs. Anything that walks, runs or
// flies shows up this way whatever the sky, ground or animal models look like; what stands still
// (trees, rocks, the terrain) cancels out.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hunter {

// One rendered frame: RGBA, rows top to bottom, as the renderer reads it back.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// A group of changed pixels, in screen pixels (x right, y down).
struct Blob {
  float x = 0.0f;  // centroid
  float y = 0.0f;
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive bounds
  int pixels = 0;
  int size() const { return std::max(right - left, bottom - top) + 1; }
};

struct EyeSettings {
  int threshold = 24;  // a channel must change by more than this (of 255) to count
  int reach = 2;       // changed pixels this close (pixels) join one blob
  int minPixels = 3;   // smaller groups are noise
  int join = 0;        // groups whose bounds come this close (pixels) are one mover's parts
};

// The blobs of pixels that differ between `a` and `b` (same size), skipping the pixels whose
// `ignore` entry is non-zero (one byte per pixel, may be empty), largest first.
std::vector<Blob> changedBlobs(const Frame& a, const Frame& b, const std::vector<uint8_t>& ignore,
                               const EyeSettings& settings = {});

// The blobs of the marked pixels (non-zero entries of `marked`, one byte per pixel of a
// width x height picture), largest first.
std::vector<Blob> groupBlobs(std::vector<uint8_t> marked, int width, int height,
                             const EyeSettings& settings = {});

// What the prey looks like, learnt from what moved: how often each colour was seen on a mover
// and on the still landscape around it. Once learnt, an animal standing still is found by its
// colours, whatever the models, sky and ground look like in this level.
class ColourModel {
 public:
  // Learns from one look: frames a, b, c a moment apart with the view held still. Pixels that
  // changed into c from both a and b are the mover's; pixels that stayed are the landscape's.
  void learn(const Frame& a, const Frame& b, const Frame& c, const std::vector<uint8_t>& ignore,
             int threshold);
  bool ready() const { return m_moverTotal >= 40; }
  // The pixels of `f` whose colour is far likelier on a mover than on the landscape.
  std::vector<uint8_t> likelyPrey(const Frame& f, const std::vector<uint8_t>& ignore) const;

 private:
  static constexpr int kBins = 16 * 16 * 16;
  static int binOf(const uint8_t* p) { return (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | p[2] >> 4; }
  std::vector<double> m_mover = std::vector<double>(kBins, 0.0);
  std::vector<double> m_still = std::vector<double>(kBins, 0.0);
  double m_moverTotal = 0.0;
  double m_stillTotal = 0.0;
};

// The share of pixels (0..1) that differ between `a` and `b` by more than `threshold` on some
// channel: near 0 for the same view a moment later, large after the camera cut away.
float changedShare(const Frame& a, const Frame& b, int threshold = 40);

// The horizontal image shift, in pixels, that best lines `b` up with `a` within `range` (b's
// content sits `shift` pixels to the right of a's); only rows in [top, bottom) count.
int horizontalShift(const Frame& a, const Frame& b, int range, int top, int bottom);
// The same up and down (b's content sits `shift` pixels below a's); columns [left, right) count.
int verticalShift(const Frame& a, const Frame& b, int range, int left, int right);

}  // namespace hunter
