// The screen-only hunter's eye on small drawn frames: what changed between two frames is grouped
// into blobs, a mover's parts join, the HUD's pixels are not looked at, colours seen on movers
// find the same animal standing still, and a turned view's shift is measured.
#include "tools/screen_hunter/motion_eye.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using hunter::Blob;
using hunter::Frame;

Frame plain(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Frame f{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h) * 4)};
  for (size_t i = 0; i < f.rgba.size(); i += 4) {
    f.rgba[i] = r;
    f.rgba[i + 1] = g;
    f.rgba[i + 2] = b;
    f.rgba[i + 3] = 255;
  }
  return f;
}

// Paints the box clipped to the frame.
void paint(Frame& f, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, f.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + w, f.width); ++x) {
      uint8_t* p = &f.rgba[static_cast<size_t>(y * f.width + x) * 4];
      p[0] = r;
      p[1] = g;
      p[2] = b;
    }
  }
}

// A brown box on green grass: the animal.
constexpr uint8_t kGrass[] = {60, 110, 40};
constexpr uint8_t kBrown[] = {120, 80, 40};

Frame grassWithBox(int x, int y, int w = 6, int h = 4) {
  Frame f = plain(64, 48, kGrass[0], kGrass[1], kGrass[2]);
  paint(f, x, y, w, h, kBrown[0], kBrown[1], kBrown[2]);
  return f;
}

TEST(MotionEye, WhatMovedIsOneBlobSpanningWhereItWasAndIs) {
  // A flat brown box three pixels on changes at its back and its front only.
  const Frame before = grassWithBox(10, 20), after = grassWithBox(13, 20);
  EXPECT_EQ(hunter::changedBlobs(before, after, {}).size(), 2u);
  hunter::EyeSettings joined;
  joined.join = 4;
  const std::vector<Blob> blobs = hunter::changedBlobs(before, after, {}, joined);
  ASSERT_EQ(blobs.size(), 1u);
  EXPECT_EQ(blobs[0].left, 10);
  EXPECT_EQ(blobs[0].right, 18);
  EXPECT_EQ(blobs[0].top, 20);
  EXPECT_EQ(blobs[0].bottom, 23);
  EXPECT_EQ(blobs[0].pixels, 24);
}

TEST(MotionEye, CasesOfChangeThatIsNotAMover) {
  struct Case {
    const char* what;
    Frame a, b;
    std::vector<uint8_t> ignore;
    size_t blobs;
  };
  std::vector<uint8_t> hudOverBox(64 * 48, 0);
  for (int y = 18; y < 26; ++y) {
    for (int x = 8; x < 20; ++x) hudOverBox[static_cast<size_t>(y * 64 + x)] = 1;
  }
  Frame faint = grassWithBox(10, 20);
  paint(faint, 40, 10, 2, 2, kGrass[0] + 10, kGrass[1], kGrass[2]);
  Frame speck = grassWithBox(10, 20);
  paint(speck, 40, 10, 1, 1, 255, 255, 255);
  const Case cases[] = {
      {"the same frame", grassWithBox(10, 20), grassWithBox(10, 20), {}, 0},
      {"a change under the HUD", grassWithBox(10, 20), grassWithBox(13, 20), hudOverBox, 0},
      {"a change below the threshold", grassWithBox(10, 20), faint, {}, 0},
      {"a speck smaller than the least mover", grassWithBox(10, 20), speck, {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hunter::changedBlobs(c.a, c.b, c.ignore).size(), c.blobs) << c.what;
  }
}

TEST(MotionEye, PartsOfOneMoverJoinWhenTheyComeClose) {
  Frame a = plain(64, 48, kGrass[0], kGrass[1], kGrass[2]);
  Frame b = a;
  paint(b, 10, 20, 2, 2, 0, 0, 0);  // a leg
  paint(b, 17, 14, 2, 2, 0, 0, 0);  // the head, five pixels off
  hunter::EyeSettings apart;
  apart.minPixels = 1;
  EXPECT_EQ(hunter::changedBlobs(a, b, {}, apart).size(), 2u);
  hunter::EyeSettings joined = apart;
  joined.join = 6;
  const std::vector<Blob> blobs = hunter::changedBlobs(a, b, {}, joined);
  ASSERT_EQ(blobs.size(), 1u);
  EXPECT_EQ(blobs[0].size(), 9);
}

TEST(MotionEye, ColoursSeenOnAMoverFindItStandingStill) {
  hunter::ColourModel colours;
  EXPECT_FALSE(colours.ready());
  // The box walks right two pixels a frame; its new pixels are the mover's colour.
  for (int step = 0; step < 10; ++step) {
    colours.learn(grassWithBox(4 + 2 * step, 20, 8, 8), grassWithBox(6 + 2 * step, 20, 8, 8),
                  grassWithBox(8 + 2 * step, 20, 8, 8), {}, 16);
  }
  ASSERT_TRUE(colours.ready());
  const Frame still = grassWithBox(40, 30);
  const std::vector<uint8_t> prey = colours.likelyPrey(still, {});
  const std::vector<Blob> blobs = hunter::groupBlobs(prey, still.width, still.height);
  ASSERT_EQ(blobs.size(), 1u);
  EXPECT_EQ(blobs[0].left, 40);
  EXPECT_EQ(blobs[0].top, 30);
  EXPECT_EQ(blobs[0].pixels, 24);
}

TEST(MotionEye, AShiftedViewIsMeasuredAcrossAndUpAndDown) {
  Frame a = plain(64, 48, 90, 140, 200);
  for (int x = 0; x < 64; x += 9) paint(a, x, 0, 3, 48, 30, 60, 30);    // trunks across
  for (int y = 0; y < 48; y += 7) paint(a, 0, y, 64, 2, 200, 200, 90);  // bands up and down
  auto shifted = [&](int dx, int dy) {
    Frame b = plain(64, 48, 0, 0, 0);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const int sx = x - dx, sy = y - dy;
        if (sx < 0 || sy < 0 || sx >= 64 || sy >= 48) continue;
        for (int k = 0; k < 4; ++k) {
          b.rgba[static_cast<size_t>(y * 64 + x) * 4 + static_cast<size_t>(k)] =
              a.rgba[static_cast<size_t>(sy * 64 + sx) * 4 + static_cast<size_t>(k)];
        }
      }
    }
    return b;
  };
  EXPECT_EQ(hunter::horizontalShift(a, shifted(-4, 0), 8, 0, 48), -4);
  EXPECT_EQ(hunter::horizontalShift(a, shifted(3, 0), 8, 0, 48), 3);
  EXPECT_EQ(hunter::verticalShift(a, shifted(0, 2), 5, 0, 64), 2);
  EXPECT_EQ(hunter::verticalShift(a, shifted(0, -3), 5, 0, 64), -3);
}

TEST(MotionEye, ChangedShareTellsACutFromAStillView) {
  EXPECT_FLOAT_EQ(hunter::changedShare(grassWithBox(10, 20), grassWithBox(10, 20)), 0.0f);
  EXPECT_GT(hunter::changedShare(grassWithBox(10, 20), plain(64, 48, 200, 190, 180)), 0.9f);
}

}  // namespace
