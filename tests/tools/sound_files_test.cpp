// The game's synthesised sounds: the committed WAVs are what make_sounds writes today, and the
// HUD's are short mono PCM that the engine reads, the tick made to loop once a second.
#include "platform/audio/wav_header.h"
#include "platform/engine/assets.h"
#include "tests/tools/generated_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tools_tests {
namespace {

constexpr uintmax_t kMaxHudSoundBytes = 50 * 1024;

std::filesystem::path committedFolder() {
  return engine::Assets::defaultRoot() / "sounds";
}

// Runs make_sounds into `dir`; its exit status, or -1 when it could not run.
int runMakeSounds(const std::filesystem::path& dir) {
  const std::string program = MAKE_SOUNDS;
  const std::string out = dir.string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(out.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The 16-bit samples after a canonical 44-byte header, as make_sounds writes it.
std::vector<int16_t> samplesOf(const std::filesystem::path& file) {
  const std::string bytes = readBytes(file);
  std::vector<int16_t> samples;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                           static_cast<uint8_t>(bytes[i + 1]) << 8));
  }
  return samples;
}

TEST(SoundFiles, TheCommittedFilesAreWhatMakeSoundsWrites) {
  TempFolder made;
  ASSERT_EQ(runMakeSounds(made.path()), 0);
  const std::set<std::string> names = filesIn(made.path(), ".wav");
  EXPECT_EQ(filesIn(committedFolder(), ".wav"), names)
      << "sounds/ holds a sound the tool no longer makes, or lacks one";
  for (const std::string& name : names) {
    EXPECT_TRUE(readBytes(committedFolder() / name) == readBytes(made.path() / name))
        << name << " differs from its recipe: run make_sounds";
  }
}

struct HudSound {
  const char* file;
  double minSeconds;
  double maxSeconds;
};

TEST(SoundFiles, HudSoundsAreShortMonoPcmThatTheEngineReads) {
  const HudSound sounds[] = {
      {"click.wav", 0.02, 0.15},
      {"complete.wav", 0.5, 1.1},
      {"failed.wav", 0.5, 1.1},
      {"tick.wav", 1.0, 1.0},
  };
  for (const HudSound& s : sounds) {
    const std::filesystem::path file = committedFolder() / s.file;
    const audio::WavInfo info = audio::readWavInfo(file);
    EXPECT_EQ(info.channels, 1) << s.file;
    EXPECT_EQ(info.bitsPerSample, 16) << s.file;
    EXPECT_EQ(info.sampleRate, 22050u) << s.file;
    EXPECT_GE(info.duration(), s.minSeconds) << s.file;
    EXPECT_LE(info.duration(), s.maxSeconds) << s.file;
    EXPECT_LT(std::filesystem::file_size(file), kMaxHudSoundBytes) << s.file;
  }
}

// Looped, the tick must not click at the seam: it starts from silence and has died away by the
// end of its second.
TEST(SoundFiles, TheTickLoopsWithoutAClickAtTheSeam) {
  const std::vector<int16_t> tick = samplesOf(committedFolder() / "tick.wav");
  ASSERT_EQ(tick.size(), 22050u);
  EXPECT_EQ(tick.front(), 0);
  int loudestTail = 0;
  for (size_t i = tick.size() / 2; i < tick.size(); ++i) {
    loudestTail = std::max(loudestTail, std::abs(int{tick[i]}));
  }
  EXPECT_LE(loudestTail, 1) << "the second half of the tick should be silent";
  int loudest = 0;
  for (int16_t v : tick) loudest = std::max(loudest, std::abs(int{v}));
  EXPECT_GT(loudest, 8000) << "the tick itself should be clearly heard";
}

}  // namespace
}  // namespace tools_tests
