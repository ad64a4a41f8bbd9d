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

// The share of pixels (0..1) that differ between `a` and `b` by more than `threshold` on some
// channel: near 0 for the same view a moment later, large after the camera cut away.
float changedShare(const Frame& a, const Frame& b, int threshold = 40);

// The horizontal image shift, in pixels, that best lines `b` up with `a` within `range` (b's
// content sits `shift` pixels to the right of a's); only rows in [top, bottom) count.
int horizontalShift(const Frame& a, const Frame& b, int range, int top, int bottom);

}  // namespace hunter
