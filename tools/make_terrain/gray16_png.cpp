/*
 * Builds a whole PNG in memory and returns its bytes; nothing is written to disk. The samples
 * become rows of raw bytes, the rows are wrapped in a zlib stream, and that stream goes into a
 * chunk between the header and the end marker. Two checksums are involved: Adler-32 covers the raw
 * rows inside the stream, CRC-32 covers each chunk around it.
 */
#include "tools/make_terrain/gray16_png.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace terrain {

namespace {

// A stored block gives its length in 16 bits, so longer data must be split.
constexpr size_t kMaxStoredBlock = 65535;

void appendBigEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// The table holds the effect of each byte value, worked out bit by bit on the first call. The
// inversions at start and end are part of the PNG checksum.
uint32_t crc32(const std::string& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& data) {
  uint32_t a = 1;
  uint32_t b = 0;
  // Unsigned, since a negative char would spoil the sums. The single byte 97 gives a = 98 and b =
  // 98, so 0x00620062.
  for (unsigned char byte : data) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

void appendChunk(std::string& png, const std::string& type, const std::string& data) {
  // The length counts the data alone, while the CRC also covers the type.
  appendBigEndian(png, static_cast<uint32_t>(data.size()), 4);
  png += type + data;
  appendBigEndian(png, crc32(type + data), 4);
}

// A zlib stream of stored deflate blocks.
std::string storedZlib(const std::string& raw) {
  std::string z("\x78\x01", 2);
  size_t offset = 0;
  // 70000 bytes make blocks of 65535 and 4465, with only the second marked last. Testing at the
  // end gives empty input its one final block too.
  do {
    const size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    const auto len = static_cast<uint16_t>(length);
    const auto nlen = static_cast<uint16_t>(~len);
    z += static_cast<char>(len & 0xFFu);
    z += static_cast<char>(len >> 8);
    z += static_cast<char>(nlen & 0xFFu);
    z += static_cast<char>(nlen >> 8);
    z.append(raw, offset, length);
    offset += length;
  } while (offset < raw.size());
  appendBigEndian(z, adler32(raw), 4);
  return z;
}

}  // namespace

std::string encodeGray16Png(int width, int height, const std::vector<uint16_t>& samples) {
  if (width < 1 || height < 1 ||
      samples.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    throw std::invalid_argument("a 16-bit PNG needs width × height samples");
  }
  std::string raw;
  raw.reserve(static_cast<size_t>(height) * (1 + 2 * static_cast<size_t>(width)));
  for (int row = 0; row < height; ++row) {
    raw += '\0';  // filter type: none
    for (int col = 0; col < width; ++col) {
      const uint16_t s =
          samples[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)];
      raw += static_cast<char>(s >> 8);
      raw += static_cast<char>(s & 0xFFu);
    }
  }
  std::string header;
  appendBigEndian(header, static_cast<uint32_t>(width), 4);
  appendBigEndian(header, static_cast<uint32_t>(height), 4);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x10\x00\x00\x00\x00", 5);  // 16 bits, grayscale, no interlace

  std::string png = "\x89PNG\r\n\x1a\n";
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", storedZlib(raw));
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace terrain
