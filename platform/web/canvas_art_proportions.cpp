/*
 * Works out width divided by height for art files and remembers each answer by asset name. A
 * lookup that misses reads the file, takes its size from the SVG root or the PNG header according
 * to the name's ending, and stores the result even when it is 0. A file that failed is therefore
 * neither read nor logged again by the same object, and one that changes later keeps its first
 * answer.
 */
#include "platform/web/canvas_art_proportions.h"

#include <optional>
#include <utility>

#include "platform/engine/excerpt.h"
#include "platform/engine/regular_file.h"
#include "platform/frame/svg_reader.h"

namespace web {

namespace {
// Art is a few hundred kilobytes at most; a file past this is not art.
constexpr std::size_t kMostArtBytes = 32u << 20;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngHeaderBytes = 24;  // signature, IHDR length and type, width, height

// The caller makes sure that four bytes lie at `at`. Without the cast to unsigned char, a byte of
// 0x80 or more could sign-extend and overwrite the higher bits.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

float png_proportions(const std::string& bytes) {
  // The length is checked first, so the reads at 16 and 20 stay within the 24 bytes.
  if (bytes.size() < kPngHeaderBytes || bytes.compare(0, 8, kPngSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return 0;
  const std::uint32_t width = big_endian(bytes, 16);
  const std::uint32_t height = big_endian(bytes, 20);
  return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0;
}

ArtProportions::ArtProportions(std::string art_root, engine::Log& log) : art_root_(std::move(art_root)), log_(log) {}

float ArtProportions::proportions(const std::string& asset) {
  auto it = known_.find(asset);
  if (it == known_.end()) it = known_.emplace(asset, read_proportions(asset)).first;
  return it->second;
}

float ArtProportions::read_proportions(const std::string& asset) {
  const engine::FileText file = engine::read_regular_file(art_root_ + "/" + asset, kMostArtBytes);
  if (!file.error.empty()) {
    log_.error("Art '" + engine::excerpt(asset) + "' cannot be drawn (" + file.error + ")");
    return 0;
  }
  float proportions = 0;
  if (ends_with(asset, ".svg")) {
    // A zero height leaves the proportions at 0, which is logged below.
    if (const std::optional<frame::SvgSize> size = frame::svg_size(file.text); size && size->height > 0)
      proportions = static_cast<float>(size->width) / static_cast<float>(size->height);
  } else {
    proportions = png_proportions(file.text);
  }
  if (proportions <= 0) log_.error("Art '" + engine::excerpt(asset) + "' does not say its size; it is drawn unfitted");
  return proportions;
}

}  // namespace web
