// SdlAudioBackend on SDL's dummy audio driver, which consumes sound in real time without a
// device, on WAV files the tests write.
#include "platform/desktop/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A 16-bit mono sine tone of `seconds` at 22050 Hz.
void writeTone(const fs::path& file, double seconds) {
  constexpr uint32_t kRate = 22050;
  // The product is cut to a whole number of samples: 0.25 s at 22050 Hz is 5512.5, so 5512 frames
  // and 11024 data bytes.
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  const uint32_t dataBytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  // These write the integer in the machine's own byte order. WAV fields are little-endian, so the
  // file is valid on little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out the 8 bytes written up to and including itself: 36 further header
  // bytes plus the samples, 11060 for the 0.25 s tone.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // A 16-byte format chunk follows: PCM, one channel, the sample rate, bytes per second, bytes per
  // frame and bits per sample. The derived fields have to agree with each other, so a change to
  // stereo or another depth touches several of them.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    // The step of 0.1 radian per sample gives about 351 Hz. Going through int16_t matters because
    // converting a negative double straight to an unsigned type is undefined.
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(i * 0.1))));
  }
}

// Gives each test a fresh backend over a scratch asset root holding one playable tone and one file
// that cannot be decoded.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  static constexpr double kToneSeconds = 0.25;

  void SetUp() override {
    // SDL reads this variable when its audio starts, so it has to be set before open().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes that run side by side out of each other's folder.
    root = fs::temp_directory_path() / ("sdl_audio_test_" + std::to_string(getpid()));
    fs::create_directories(root / "sounds");
    writeTone(root / "sounds" / "tone.wav", kToneSeconds);
    std::ofstream(root / "sounds" / "broken.wav") << "RIFF, but nothing a mixer could play";
    assets = std::make_unique<engine::Assets>(root);
    std::string error;
    backend = desktop::SdlAudioBackend::open(*assets, log, error);
    // A fatal failure here skips the test body, so the tests may use backend without checking it.
    ASSERT_TRUE(backend) << error;
  }
  void TearDown() override {
    // The backend goes first, while the folder its clips came from still exists.
    backend.reset();
    fs::remove_all(root);
  }

  // Waits until the voice has ended, at most `limit` seconds; whether it did.
  bool endsWithin(audio::Voice voice, double limit) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(limit);
    while (Clock::now() < deadline) {
      if (!backend->isPlaying(voice)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look covers a voice that ended during the final sleep.
    return !backend->isPlaying(voice);
  }

  // Members are destroyed in reverse order, so the log and assets handed to open() outlive the
  // backend even without the reset in TearDown.
  fs::path root;
  std::unique_ptr<engine::Assets> assets;
  engine::DebugLog log;
  std::unique_ptr<desktop::SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, ClipPlaysThenIsOverAfterItsLength) {
  const audio::Voice voice = backend->play("sounds/tone.wav", 0.8f, false);
  EXPECT_NE(voice, audio::kNoVoice);
  EXPECT_TRUE(backend->isPlaying(voice));
  EXPECT_TRUE(endsWithin(voice, kToneSeconds + 2.0));
  backend->update(0.0f);
  EXPECT_FALSE(backend->isPlaying(voice));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioBackendTest, LoopPlaysOnPastItsLengthUntilStopped) {
  const audio::Voice loop = backend->play("sounds/tone.wav", 1.0f, true);
  // The one-shot serves as a stopwatch: it starts after the loop on the same clip, so once it has
  // ended the loop must have passed its own length too.
  const audio::Voice once = backend->play("sounds/tone.wav", 1.0f, false);
  EXPECT_TRUE(endsWithin(once, kToneSeconds + 2.0));
  EXPECT_TRUE(backend->isPlaying(loop));
  backend->setVolume(loop, 0.2f);
  EXPECT_TRUE(backend->isPlaying(loop));
  backend->stop(loop);
  EXPECT_FALSE(backend->isPlaying(loop));
  backend->stop(loop);  // a second stop, and one of an unknown voice, do nothing
  backend->stop(12345);
  EXPECT_EQ(backend->loadedClips(), 1u);
}

TEST_F(SdlAudioBackendTest, ClipsThatCannotPlayGiveVoicesAlreadyOverAndAreReportedOnce) {
  struct Case {
    const char* clip;
    const char* named;  // what the log line names
  };
  for (const Case& c : {Case{"sounds/missing.wav", "sounds/missing.wav"},
                        Case{"sounds/broken.wav", "broken.wav"}}) {
    SCOPED_TRACE(c.clip);
    // Assigning an empty log keeps the object that open() was given and makes the count below
    // cover this clip alone.
    log = {};
    const audio::Voice first = backend->play(c.clip, 1.0f, false);
    // Asking for a loop makes no difference: the voice is new, but already over.
    const audio::Voice second = backend->play(c.clip, 1.0f, true);
    EXPECT_NE(first, audio::kNoVoice);
    EXPECT_NE(first, second);
    EXPECT_FALSE(backend->isPlaying(first));
    EXPECT_FALSE(backend->isPlaying(second));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.named), std::string::npos) << log.lines()[0];
  }
  // Clips that failed count as loaded too, one entry for each of the two names.
  EXPECT_EQ(backend->loadedClips(), 2u);
}

TEST_F(SdlAudioBackendTest, MoreVoicesThanChannelsAllPlay) {
  const int start = backend->channels();
  std::vector<audio::Voice> voices;
  // The voices loop so that none ends and frees its channel while the others start; five more than
  // the initial channels then forces the backend to add some.
  for (int i = 0; i < start + 5; ++i)
    voices.push_back(backend->play("sounds/tone.wav", 0.1f, true));
  EXPECT_GE(backend->channels(), start + 5);
  for (audio::Voice v : voices) EXPECT_TRUE(backend->isPlaying(v)) << v;
  EXPECT_EQ(backend->loadedClips(), 1u);
}

TEST(SdlAudioBackendOpen, WithoutADeviceSaysWhy) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Assets assets(fs::temp_directory_path());
  engine::DebugLog log;
  std::string error;
  EXPECT_EQ(desktop::SdlAudioBackend::open(assets, log, error), nullptr);
  EXPECT_FALSE(error.empty());
  // The environment belongs to the whole process, so later tests need the dummy driver back.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
