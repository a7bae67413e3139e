/*
 * Tells PNG from JPEG by the leading bytes and walks a PNG's chunks to see that it is whole.
 * Callers ask picture_format first and hand only a PNG to png_damage, which steps over the
 * signature without comparing it again. The walk ends at IEND or at the first fault, whose message
 * it returns.
 */
#include "platform/net/picture_format.h"

#include <array>
#include <cstdint>

namespace net {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegStart[] = {0xff, 0xd8, 0xff};

bool starts_with(std::string_view bytes, const unsigned char* prefix, std::size_t size) {
  if (bytes.size() < size) return false;
  for (std::size_t i = 0; i < size; ++i)
    if (static_cast<unsigned char>(bytes[i]) != prefix[i]) return false;
  return true;
}

std::uint32_t big_endian_32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The CRC-32 of PNG chunks (that of zlib), here rather than from zlib so that
// checking a picture needs no library until it is decoded.
std::uint32_t crc32_of(std::string_view bytes) {
  // Built once, at the first call: entry n holds the eight shift steps for byte value n, so the
  // loop below takes a whole byte at a time.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xffffffffu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

bool is_chunk_type(std::string_view type) {
  for (const char c : type)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

}  // namespace

PictureFormat picture_format(std::string_view bytes) {
  if (starts_with(bytes, kPngSignature, sizeof kPngSignature)) return PictureFormat::png;
  if (starts_with(bytes, kJpegStart, sizeof kJpegStart)) return PictureFormat::jpeg;
  return PictureFormat::other;
}

std::optional<std::string> png_damage(std::string_view bytes) {
  constexpr std::size_t kFraming = 12;  // length, type, CRC
  std::size_t at = sizeof kPngSignature;
  for (;;) {
    // The signature matched and each chunk before this one fitted, so `at` is never past the end
    // and the subtraction cannot wrap.
    if (bytes.size() - at < kFraming) return "the PNG is cut off";
    const std::uint32_t length = big_endian_32(bytes, at);
    // Compared by subtraction: where size_t has 32 bits, adding 12 to a length near 2^32 would
    // wrap and pass as small.
    if (length > bytes.size() - at - kFraming) return "the PNG is cut off";
    const std::string_view type_and_data = bytes.substr(at + 4, 4 + length);
    const std::string_view type = type_and_data.substr(0, 4);
    if (!is_chunk_type(type)) return "the PNG is damaged: a chunk has no valid type";
    if (crc32_of(type_and_data) != big_endian_32(bytes, at + 8 + length))
      return "the PNG is damaged: the CRC of its " + std::string(type) + " chunk is wrong";
    if (type == "IEND") return std::nullopt;
    // A first chunk with 13 bytes of data moves `at` from 8 to 8 + 12 + 13 = 33.
    at += kFraming + length;
  }
}

}  // namespace net
