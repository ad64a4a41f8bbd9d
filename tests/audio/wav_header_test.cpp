// Reading the length of a sound from its WAVE header, and the reasons a file is refused.
#include "platform/audio/wav_header.h"

#include "tests/audio/wav_bytes.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using audiotest::WavRecipe;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Writes a generated WAVE file to a fresh folder, reads its header back and compares the result
// with the recipe or the expected error. Two parameterised suites share that path: one takes
// well-formed files and checks format and duration, the other takes damaged ones and checks that
// the error names the file and the reason. Damage is made either by an odd recipe or by cutting or
// overwriting bytes of a good file, so each case differs from a readable file in one respect.
struct Readable {
  const char* name;
  WavRecipe recipe;
  double seconds;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
  // instead of the raw bytes of the struct.
  friend void PrintTo(const Readable& r, std::ostream* os) { *os << r.name; }
};

class WavHeaderReads : public ::testing::TestWithParam<Readable> {};

TEST_P(WavHeaderReads, FormatAndLength) {
  const Readable& c = GetParam();
  const auto file = audiotest::freshTestFolder() / "clip.wav";
  audiotest::writeFile(file, audiotest::wavBytes(c.recipe));
  const audio::WavInfo info = audio::readWavInfo(file);
  EXPECT_EQ(info.channels, c.recipe.channels);
  EXPECT_EQ(info.sampleRate, c.recipe.sampleRate);
  EXPECT_EQ(info.bitsPerSample, c.recipe.bitsPerSample);
  // The product is taken before the division: Stereo8 gives 11025 * 2 * 8 / 8 = 22050 bytes.
  EXPECT_EQ(info.dataBytes, c.recipe.frames * c.recipe.channels * c.recipe.bitsPerSample / 8u);
  EXPECT_DOUBLE_EQ(info.duration(), c.seconds);
}

// Durations are frames over sample rate, whatever the channels and sample width: Quad32 lasts 1500
// / 1000 = 1.5 s. A longer fmt chunk or a chunk ahead of the data must not change the result, and
// zero frames are a valid file of length 0. The last argument turns each name into part of the
// test's name, so names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaderReads,
    ::testing::Values(
        Readable{"Mono16", {.frames = 4000}, 0.5},
        Readable{"Stereo8",
                 {.channels = 2, .sampleRate = 11025, .bitsPerSample = 8, .frames = 11025},
                 1.0},
        Readable{"Mono24", {.sampleRate = 48000, .bitsPerSample = 24, .frames = 12000}, 0.25},
        Readable{"Quad32",
                 {.channels = 4, .sampleRate = 1000, .bitsPerSample = 32, .frames = 1500},
                 1.5},
        Readable{"LongFmtChunk", {.frames = 800, .extraFmtBytes = 2}, 0.1},
        Readable{"ListChunkFirst", {.frames = 1600, .listChunkBeforeData = true}, 0.2},
        Readable{"Silent", {.frames = 0}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  // A function rather than a finished string, so the bytes are built when the case runs and not
  // when the suite is registered.
  std::function<std::string()> bytes;
  const char* reason;
  friend void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }
};

class WavHeaderRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(WavHeaderRefuses, NamingTheFileAndTheReason) {
  const Refused& c = GetParam();
  const auto file = audiotest::freshTestFolder() / "clip.wav";
  audiotest::writeFile(file, c.bytes());
  try {
    audio::readWavInfo(file);
    // Reached only when nothing was thrown. An exception of another type passes the handler and
    // fails the test as well.
    FAIL() << "read a broken file";
  } catch (const audio::WavError& e) {
    EXPECT_THAT(e.what(), StartsWith(file.string() + ": "));
    EXPECT_THAT(e.what(), HasSubstr(c.reason));
  }
}

// The default recipe gives 44 header bytes and 800 * 2 = 1600 bytes of data, 1644 in all; the
// offsets and cuts below count on this layout.
std::string good() {
  return audiotest::wavBytes({});
}
// Overwrites as many bytes as it is given, so the file keeps its length and later offsets stay
// right. A patch with zero bytes must come with its length, as the 14-byte fmt size does, or it
// would end at the first zero.
std::string patched(size_t at, std::string_view with) {
  std::string s = good();
  s.replace(at, with.size(), with);
  return s;
}

// Offsets in a plain file: RIFF header 0..11, fmt chunk header 12..19, its body 20..35,
// data chunk header 36..43.
INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaderRefuses,
    ::testing::Values(
        Refused{"Empty", [] { return std::string(); }, "too short for a RIFF header"},
        Refused{"CutInTheHeader", [] { return good().substr(0, 7); }, "too short"},
        Refused{"NotRiff", [] { return patched(0, "RIFX"); }, "not a RIFF file"},
        Refused{"NotWave", [] { return patched(8, "AVI "); }, "not WAVE"},
        Refused{"FloatSamples", [] { return audiotest::wavBytes({.format = 3}); },
                "not integer PCM (format tag 3)"},
        Refused{"NoChannels", [] { return audiotest::wavBytes({.channels = 0}); }, "no channels"},
        Refused{"NoRate", [] { return audiotest::wavBytes({.sampleRate = 0}); }, "sample rate 0"},
        Refused{"TwelveBits", [] { return audiotest::wavBytes({.bitsPerSample = 12}); },
                "unsupported 12 bits per sample"},
        Refused{"BadBlockAlign", [] { return audiotest::wavBytes({.blockAlignError = 2}); },
                "block align 4 does not fit 1 channels of 16 bits"},
        Refused{"ShortFmt", [] { return patched(16, std::string("\x0e\0\0\0", 4)); },
                "fmt chunk of 14 bytes"},
        Refused{"TruncatedData", [] { return good().substr(0, 44 + 700); },
                "truncated: the \"data\" chunk declares 1600 bytes, the file holds 700 more"},
        Refused{"NoData", [] { return audiotest::wavBytes({.dataChunk = false}); },
                "no data chunk"},
        Refused{"NoFmt", [] { return good().substr(0, 12); }, "no fmt chunk"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavHeader, MissingFileIsRefusedWithItsName) {
  const auto file = audiotest::freshTestFolder() / "absent.wav";
  EXPECT_THROW(
      {
        try {
          audio::readWavInfo(file);
        } catch (const audio::WavError& e) {
          // The whole message is compared here, not just its start and a part of it.
          EXPECT_EQ(std::string(e.what()), file.string() + ": cannot open the file");
          // Thrown again so that the surrounding EXPECT_THROW sees it; swallowed here, it would
          // count as no exception.
          throw;
        }
      },
      audio::WavError);
}

}  // namespace
