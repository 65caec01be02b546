/*
 * Builds picture files in memory, by patching a small valid picture, by repeating a piece of a
 * sample or by writing the bytes outright. Lengths, sizes and the checksum are set to match what
 * was changed, so that a decoder gets as far as the costly part. The sample is read by a relative
 * path, so callers must run from the project's root.
 */
#include "support/hostile_pictures.h"

#include <array>
#include <cstdint>

#include "platform/art/picture.h"
#include "platform/storage/files.h"

namespace test_support {
namespace {

using namespace std::string_literals;

// The checksum that PNG uses, worked out bit by bit without a table. The cast keeps bytes from 80
// upwards from being extended with their sign.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

// Overwrites four bytes in place, highest first; the string must reach at least to `at + 3`.
void put_big32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::string big16(std::size_t value) {
  return {static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)};
}

std::string little16(int value) {
  return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)};
}

}  // namespace

std::string png_claiming(int width, int height) {
  std::string png = platform::Picture::filled(1, 1).encode_png();
  put_big32(png, 16, width);
  put_big32(png, 20, height);
  // The header chunk's checksum covers its type and 13 bytes of data, 17 bytes from offset 12. It
  // has to be computed after both sizes are in place, or a decoder would reject the chunk.
  put_big32(png, 29, crc32(std::string_view(png).substr(12, 17)));
  return png;
}

std::string jpeg_of_many_scans() { return platform::read_file("tests/shell/samples/scans.jpg"); }

std::string jpeg_of_scans(int side, int scans, bool hidden) {
  // The sample's header, its first scan, then one scan of 33 bytes: its table and an end-of-band
  // run, which libjpeg repeats over a larger picture as it runs out of data.
  constexpr std::size_t kFirstRepeat = 326;
  constexpr std::size_t kRepeatSize = 33;
  // The size follows the marker, the segment's length and the sample precision, which take 2 + 2 +
  // 1 bytes.
  constexpr std::size_t kFrameSize = 158 + 5;
  // A run of 1000 scans is 33000 bytes. With the length field's own two bytes that is 33002, which
  // still fits into 16 bits.
  constexpr int kPerRun = 1000;
  const std::string sample = jpeg_of_many_scans();
  std::string jpeg = sample.substr(0, kFirstRepeat);
  jpeg.replace(kFrameSize, 4, big16(side) + big16(side));
  const std::string repeat = sample.substr(kFirstRepeat, kRepeatSize);
  // Counting starts at 1 because the copied beginning already holds the first scan. For 2001 scans
  // the loop adds two full runs; for one scan it adds nothing.
  for (int done = 1; done < scans;) {
    std::string run;
    for (int i = 0; i < kPerRun && done < scans; ++i, ++done) run += repeat;
    // The `s` suffix keeps the zero bytes, at which a plain literal would end.
    if (hidden) jpeg += "\xff\xfe\0\x02\xff\0"s + big16(run.size() + 2);
    jpeg += run;
  }
  return jpeg + "\xff\xd9";
}

std::string data_url(std::string_view mime, std::string_view bytes) {
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string url = "data:" + std::string(mime) + ";base64,";
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto byte = at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0U;
      group = group << 8 | byte;
    }
    // Three bytes give four letters, and a shorter rest gives one letter more than it has bytes.
    // The single byte 4D becomes `TQ==`.
    const std::size_t letters = std::min<std::size_t>(bytes.size() - at, 3) + 1;
    for (std::size_t i = 0; i < 4; ++i)
      url += i < letters ? kLetters[group >> (18 - 6 * i) & 63] : '=';
  }
  return url;
}

std::string gif_of_frames(int width, int height, int frames) {
  std::string gif = "GIF89a" + little16(width) + little16(height) + "\x80\0\0"s;
  // The length is given because the text begins with a zero byte and would otherwise be empty.
  gif += std::string("\0\0\0\xff\xff\xff", 6);
  // Each frame: one pixel at the corner, coded as clear, colour 0, end.
  for (int frame = 0; frame < frames; ++frame) {
    gif +=
        "\x2c"s + little16(0) + little16(0) + little16(1) + little16(1) + "\0\x02\x02\x44\x01\0"s;
  }
  return gif + ";";
}

}  // namespace test_support
