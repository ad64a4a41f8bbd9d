// The game's synthesised sounds: the committed WAVs are what make_sounds writes today; none
// reaches full scale; the HUD's and the animals' are short mono PCM that the engine reads, from
// silence to silence, each species' call as low or high as the animal; the tick, the music and
// the water loop without a click at the seam.
#include "platform/audio/wav_header.h"
#include "platform/engine/assets.h"
#include "tests/tools/generated_files.h"

#include <algorithm>
#include <cmath>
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
constexpr uintmax_t kMaxAnimalSoundBytes = 60 * 1024;
constexpr int kFullScale = 32000;  // what make_sounds writes for 1.0, and clamps to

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

int loudestOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int loudest = 0;
  for (size_t i = from; i < to && i < samples.size(); ++i) {
    loudest = std::max(loudest, std::abs(int{samples[i]}));
  }
  return loudest;
}

double rmsOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Half the zero crossings a second in the loudest tenth of a second: a tone's frequency, and
// for a voice about where its pitch and brightness lie.
double crossingsPerSecondWhereLoudest(const std::vector<int16_t>& samples) {
  const size_t window = std::min<size_t>(2205, samples.size());
  size_t best = 0;
  double bestEnergy = -1.0;
  for (size_t at = 0; at + window <= samples.size(); at += window / 4) {
    const double energy = rmsOf(samples, at, at + window);
    if (energy > bestEnergy) {
      bestEnergy = energy;
      best = at;
    }
  }
  int crossings = 0;
  for (size_t i = best + 1; i < best + window; ++i) {
    if ((samples[i] >= 0) != (samples[i - 1] >= 0)) ++crossings;
  }
  return crossings / (2.0 * static_cast<double>(window) / 22050.0);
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

TEST(SoundFiles, NoFileReachesFullScale) {
  for (const std::string& name : filesIn(committedFolder(), ".wav")) {
    const std::vector<int16_t> samples = samplesOf(committedFolder() / name);
    const auto loudest = std::max_element(samples.begin(), samples.end(), [](int16_t a, int16_t b) {
      return std::abs(int{a}) < std::abs(int{b});
    });
    ASSERT_NE(loudest, samples.end()) << name;
    EXPECT_LT(std::abs(int{*loudest}), kFullScale) << name << " clips";
  }
}

struct AnimalVoice {
  const char* species;
  double lowestHz;  // the range of its call's crossing frequency
  double highestHz;
};

void PrintTo(const AnimalVoice& v, std::ostream* os) {
  *os << v.species;
}

class AnimalSounds : public testing::TestWithParam<AnimalVoice> {};

INSTANTIATE_TEST_SUITE_P(
    EverySpecies, AnimalSounds,
    testing::Values(AnimalVoice{"stag", 300.0, 900.0}, AnimalVoice{"lion", 300.0, 900.0},
                    AnimalVoice{"bear", 300.0, 900.0}, AnimalVoice{"boar", 500.0, 1200.0},
                    AnimalVoice{"wolf", 400.0, 800.0}, AnimalVoice{"duck", 800.0, 1600.0},
                    AnimalVoice{"rabbit", 1400.0, 2600.0}, AnimalVoice{"eagle", 2000.0, 4000.0}),
    [](const testing::TestParamInfo<AnimalVoice>& info) {
      return std::string(info.param.species);
    });

// Played as one-shots, call and death start from silence (no click at the start), die away
// before their end and are clearly heard; they are small enough to keep many in memory.
TEST_P(AnimalSounds, CallAndDeathAreShortOneShotsFromSilenceToSilence) {
  for (const char* kind : {"_call.wav", "_death.wav"}) {
    const std::string name = GetParam().species + std::string(kind);
    SCOPED_TRACE(name);
    const std::filesystem::path file = committedFolder() / name;
    const audio::WavInfo info = audio::readWavInfo(file);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_GE(info.duration(), 0.3);
    EXPECT_LT(std::filesystem::file_size(file), kMaxAnimalSoundBytes);
    const std::vector<int16_t> samples = samplesOf(file);
    ASSERT_GT(samples.size(), 441u);
    const int loudest = loudestOf(samples, 0, samples.size());
    EXPECT_GT(loudest, 16000);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LE(loudestOf(samples, samples.size() - 220, samples.size()), loudest / 50)
        << "the last 10 ms should have died away";
  }
}

// A bear growls and a lion roars low, an eagle cries and a rabbit squeaks high.
TEST_P(AnimalSounds, CallLiesInItsSpeciesRange) {
  const std::string name = GetParam().species + std::string("_call.wav");
  const double hz = crossingsPerSecondWhereLoudest(samplesOf(committedFolder() / name));
  EXPECT_GE(hz, GetParam().lowestHz) << name;
  EXPECT_LE(hz, GetParam().highestHz) << name;
}

struct LoopSound {
  const char* file;
  double minSeconds;
  double maxSeconds;
  uintmax_t maxBytes;
};

// Looped by their audio sources, the music bed and the water must go round without a click: the
// step from the last sample to the first is no bigger than the steps between neighbours usually
// are, and the sound is still going at the seam (it does not just fade out and in again).
TEST(SoundFiles, MusicAndWaterLoopWithoutAClickAtTheSeam) {
  const LoopSound loops[] = {
      {"music_loop.wav", 16.0, 30.0, 1536 * 1024},
      {"water.wav", 4.0, 9.0, 400 * 1024},
  };
  for (const LoopSound& loop : loops) {
    SCOPED_TRACE(loop.file);
    const std::filesystem::path file = committedFolder() / loop.file;
    const audio::WavInfo info = audio::readWavInfo(file);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_GE(info.duration(), loop.minSeconds);
    EXPECT_LE(info.duration(), loop.maxSeconds);
    EXPECT_LT(std::filesystem::file_size(file), loop.maxBytes);
    const std::vector<int16_t> samples = samplesOf(file);
    ASSERT_GT(samples.size(), 22050u);
    std::vector<int> steps;
    for (size_t i = 1; i < samples.size(); ++i) {
      steps.push_back(std::abs(int{samples[i]} - samples[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    const int usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(int{samples.front()} - samples.back()), usualStep);
    const double whole = rmsOf(samples, 0, samples.size());
    EXPECT_GT(rmsOf(samples, samples.size() - 2205, samples.size()), 0.2 * whole);
    EXPECT_GT(rmsOf(samples, 0, 2205), 0.2 * whole);
  }
}

// The water has no beat: its level goes on across the seam as it does anywhere else.
TEST(SoundFiles, TheWaterKeepsItsLevelAcrossTheSeam) {
  const std::vector<int16_t> water = samplesOf(committedFolder() / "water.wav");
  const size_t quarter = 22050 / 4;
  ASSERT_GT(water.size(), 2 * quarter);
  const double before = rmsOf(water, water.size() - quarter, water.size());
  const double after = rmsOf(water, 0, quarter);
  EXPECT_LT(std::max(before, after) / std::min(before, after), 1.25);
}

// Played once over the start of the music bed: a phrase of a few seconds from silence to
// silence.
TEST(SoundFiles, TheMusicIntroIsAShortPhraseFromSilenceToSilence) {
  const std::filesystem::path file = committedFolder() / "music_intro.wav";
  const audio::WavInfo info = audio::readWavInfo(file);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.sampleRate, 22050u);
  EXPECT_GE(info.duration(), 3.0);
  EXPECT_LE(info.duration(), 6.0);
  const std::vector<int16_t> intro = samplesOf(file);
  EXPECT_EQ(intro.front(), 0);
  EXPECT_LE(loudestOf(intro, intro.size() - 220, intro.size()), 64);
  EXPECT_GT(loudestOf(intro, 0, intro.size()), 8000);
}

}  // namespace
}  // namespace tools_tests
