// Builds small WAVE files for the audio tests, so no binary sound files live in the tree.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace audiotest {

struct WavRecipe {
  uint16_t format = 1;  // PCM
  uint16_t channels = 1;
  uint32_t sampleRate = 8000;
  uint16_t bitsPerSample = 16;
  uint32_t frames = 800;             // sample frames
  int blockAlignError = 0;           // added to the correct block align
  uint32_t extraFmtBytes = 0;        // a longer fmt chunk, as some writers make
  bool listChunkBeforeData = false;  // an odd-sized chunk the reader must skip, with its pad byte
  bool dataChunk = true;
};

inline void putLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

inline void putChunk(std::string& out, const char* id, const std::string& body) {
  out += id;
  putLe(out, static_cast<uint32_t>(body.size()), 4);
  out += body;
  if (body.size() % 2) out += '\0';
}

// A sine tone of 440 Hz in the given format.
inline std::string wavBytes(const WavRecipe& s) {
  const uint32_t bytesPerSample = s.bitsPerSample / 8u;
  std::string fmt;
  putLe(fmt, s.format, 2);
  putLe(fmt, s.channels, 2);
  putLe(fmt, s.sampleRate, 4);
  putLe(fmt, s.sampleRate * s.channels * bytesPerSample, 4);
  putLe(fmt,
        static_cast<uint32_t>(static_cast<int>(s.channels * bytesPerSample) + s.blockAlignError),
        2);
  putLe(fmt, s.bitsPerSample, 2);
  fmt.append(s.extraFmtBytes, '\0');

  // Signed samples at a third of full scale; 8-bit WAVE samples are unsigned around 128.
  const double amplitude = std::ldexp(1.0, static_cast<int>(8 * bytesPerSample) - 1) / 3.0;
  std::string data;
  for (uint32_t f = 0; f < s.frames; ++f) {
    const double phase = s.sampleRate ? 2.0 * M_PI * 440.0 * f / s.sampleRate : 0.0;
    int64_t value = std::lround(amplitude * std::sin(phase));
    if (bytesPerSample == 1) value += 128;
    for (uint16_t c = 0; c < s.channels; ++c) {
      putLe(data, static_cast<uint32_t>(value), static_cast<int>(bytesPerSample));
    }
  }

  std::string body = "WAVE";
  putChunk(body, "fmt ", fmt);
  if (s.listChunkBeforeData) {
    std::string list = "INFOISFT";
    putLe(list, 5, 4);
    putChunk(body, "LIST", list + "hunt!");
  }
  if (s.dataChunk) putChunk(body, "data", data);
  std::string out = "RIFF";
  putLe(out, static_cast<uint32_t>(body.size()), 4);
  return out + body;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder for the running test, named after its suite, case and process so that builds
// running the same cases at once do not meet.
inline std::filesystem::path freshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid());
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hunt_audio" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace audiotest
