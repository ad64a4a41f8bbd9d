// The header of a RIFF/WAVE PCM sound file: enough to know how long the sound lasts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace audio {

struct WavInfo {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;  // sample frames per second
  uint16_t bitsPerSample = 0;
  uint32_t dataBytes = 0;  // size of the data chunk

  // Seconds of sound: the whole sample frames of the data chunk over the sample rate.
  double duration() const;
};

// What is wrong with a sound file: "file: reason".
class WavError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the chunks of a WAVE file up to its data, checking that it is integer PCM (8, 16, 24 or
// 32 bits) with a consistent format and that the data chunk is all there. Throws WavError.
WavInfo readWavInfo(const std::filesystem::path& file);

}  // namespace audio
