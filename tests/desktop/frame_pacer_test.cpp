// FramePacer on a clock the test moves.
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct FakeClock {
  double now = 100.0;
  std::vector<double> sleeps;
  desktop::FramePacer pacer{[this] { return now; },
                            [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                            }};
};

TEST(FramePacer, FrameTimeIsTheRealTimeBetweenFrameStartsWithinBounds) {
  struct Case {
    double elapsed;  // real seconds between two frame starts
    float expected;  // what the second frame is given
  };
  for (const Case& c :
       {Case{1.0 / 60.0, 1.0f / 60.0f}, Case{0.05, 0.05f}, Case{5.0, 0.1f}, Case{-0.5, 0.0f}}) {
    SCOPED_TRACE(c.elapsed);
    FakeClock clock;
    EXPECT_FLOAT_EQ(clock.pacer.beginFrame(1.0f / 60.0f), 1.0f / 60.0f);
    clock.now += c.elapsed;
    EXPECT_FLOAT_EQ(clock.pacer.beginFrame(1.0f / 60.0f), c.expected);
  }
}

TEST(FramePacer, WaitsOutTheRestOfTheFrameAtTheCap) {
  struct Case {
    int framesPerSecond;
    double work;        // seconds the frame took
    double expectWait;  // 0 = no sleep at all
  };
  for (const Case& c : {Case{60, 0.004, 1.0 / 60.0 - 0.004}, Case{30, 0.01, 1.0 / 30.0 - 0.01},
                        Case{60, 0.03, 0.0}, Case{-1, 0.001, 0.0}, Case{0, 0.001, 0.0}}) {
    SCOPED_TRACE(c.framesPerSecond);
    FakeClock clock;
    clock.pacer.beginFrame(0.0f);
    clock.now += c.work;
    clock.pacer.endFrame(c.framesPerSecond);
    if (c.expectWait == 0.0) {
      EXPECT_TRUE(clock.sleeps.empty());
    } else {
      ASSERT_EQ(clock.sleeps.size(), 1u);
      EXPECT_NEAR(clock.sleeps[0], c.expectWait, 1e-9);
      // The next frame then starts one cap period after this one.
      EXPECT_NEAR(clock.pacer.beginFrame(0.0f), 1.0 / c.framesPerSecond, 1e-6);
    }
  }
}

}  // namespace
