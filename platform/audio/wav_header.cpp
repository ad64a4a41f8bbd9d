/*
 * Walks the chunks of a WAVE file until it has both a format and a data size, without loading any
 * samples. Reader holds the stream and its total size and turns each failure into a WavError that
 * names the file. readWavInfo() checks every chunk's declared size against what is left before it
 * moves on, and duration() later derives the seconds from the collected fields.
 */
#include "platform/audio/wav_header.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>

namespace audio {

namespace {

constexpr uint16_t kFormatPcm = 1;

// Assembles the bytes lowest first, whatever the machine's own byte order. Going through unsigned
// char keeps bytes of 0x80 and above from turning negative: 44 AC 00 00 gives 68 + 172 * 256 =
// 44100.
uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint32_t{u[0]} | uint32_t{u[1]} << 8 | uint32_t{u[2]} << 16 | uint32_t{u[3]} << 24;
}

uint16_t le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(u[0] | u[1] << 8);
}

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file) : m_file(file), m_in(file, std::ios::binary) {
    if (!m_in) fail("cannot open the file");
    // The size is found by seeking to the end; the stream must then go back to the start for the
    // header reads.
    m_in.seekg(0, std::ios::end);
    m_size = static_cast<uint64_t>(m_in.tellg());
    m_in.seekg(0);
  }

  [[noreturn]] void fail(const std::string& reason) const {
    throw WavError(m_file.string() + ": " + reason);
  }

  uint64_t size() const { return m_size; }
  uint64_t offset() { return static_cast<uint64_t>(m_in.tellg()); }

  // Reads exactly `n` bytes; false at the end of the file.
  bool read(char* out, size_t n) {
    m_in.read(out, static_cast<std::streamsize>(n));
    return static_cast<size_t>(m_in.gcount()) == n;
  }
  void skip(uint64_t n) { m_in.seekg(static_cast<std::streamoff>(n), std::ios::cur); }

 private:
  std::filesystem::path m_file;
  std::ifstream m_in;
  uint64_t m_size = 0;
};

void checkFormat(const Reader& r, const WavInfo& info, uint16_t format, uint16_t blockAlign) {
  if (format != kFormatPcm) r.fail("not integer PCM (format tag " + std::to_string(format) + ")");
  if (info.channels == 0) r.fail("no channels");
  if (info.sampleRate == 0) r.fail("sample rate 0");
  const uint16_t bits = info.bitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    r.fail("unsupported " + std::to_string(bits) + " bits per sample");
  }
  // One frame holds a sample for each channel, so 2 channels of 16 bits need a block align of 4.
  if (blockAlign != info.channels * (bits / 8)) {
    r.fail("block align " + std::to_string(blockAlign) + " does not fit " +
           std::to_string(info.channels) + " channels of " + std::to_string(bits) + " bits");
  }
}

}  // namespace

double WavInfo::duration() const {
  const uint32_t frameBytes = channels * (bitsPerSample / 8u);
  if (frameBytes == 0 || sampleRate == 0) return 0.0;
  // The integer division drops an incomplete last frame: 16-bit stereo at 44100 Hz with 176402
  // data bytes has 44100 frames of 4 bytes, exactly 1 s.
  return static_cast<double>(dataBytes / frameBytes) / sampleRate;
}

WavInfo readWavInfo(const std::filesystem::path& file) {
  Reader r(file);
  std::array<char, 12> riff{};
  if (!r.read(riff.data(), riff.size())) r.fail("too short for a RIFF header");
  if (std::string_view(riff.data(), 4) != "RIFF") r.fail("not a RIFF file");
  if (std::string_view(riff.data() + 8, 4) != "WAVE") r.fail("a RIFF file but not WAVE");

  WavInfo info;
  bool haveFormat = false;
  std::optional<uint32_t> dataBytes;
  // Runs until both are known, so the two chunks may come in either order and others between them
  // are passed over.
  while (!haveFormat || !dataBytes) {
    std::array<char, 8> head{};
    if (!r.read(head.data(), head.size())) {
      r.fail(haveFormat ? "no data chunk" : "no fmt chunk");
    }
    const std::string_view id(head.data(), 4);
    const uint32_t size = le32(head.data() + 4);
    // Measured after the 8-byte chunk head, so it counts the bytes available to the chunk's body.
    const uint64_t left = r.size() - r.offset();
    if (size > left) {
      r.fail("truncated: the \"" + std::string(id) + "\" chunk declares " + std::to_string(size) +
             " bytes, the file holds " + std::to_string(left) + " more");
    }
    if (id == "fmt ") {
      if (size < 16) r.fail("fmt chunk of " + std::to_string(size) + " bytes, expected 16 or more");
      std::array<char, 16> fmt{};
      r.read(fmt.data(), fmt.size());
      info.channels = le16(fmt.data() + 2);
      info.sampleRate = le32(fmt.data() + 4);
      info.bitsPerSample = le16(fmt.data() + 14);
      checkFormat(r, info, le16(fmt.data()), le16(fmt.data() + 12));
      haveFormat = true;
      // Skips whatever extends the 16 bytes already read, plus the padding: a size of 18 skips 2,
      // and 17 skips 1 + 1. The check for less than 16 above keeps the unsigned subtraction from
      // wrapping.
      r.skip(size - 16u + (size & 1u));
    } else {
      if (id == "data") dataBytes = size;
      // Chunks are padded to an even size.
      r.skip(uint64_t{size} + (size & 1u));
    }
  }
  info.dataBytes = *dataBytes;
  return info;
}

}  // namespace audio
