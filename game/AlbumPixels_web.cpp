#include "game/AlbumPixels.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "platform/net/picture_decoding_web.h"

namespace album {

namespace {

// The decoding each image waits for, by the image's handle: only the latest
// one asked for an image may fill it.
std::map<std::uint64_t, std::uint64_t>& awaited() {
  static auto* decodings = new std::map<std::uint64_t, std::uint64_t>;
  return *decodings;
}

bool shows_placeholder(const ui::RawImage& image) {
  return image.texture.asset == kPlaceholderArt && !image.texture.pixels;
}

// The pixels arrive between frames. They go to the image only if it still
// waits for them: not destroyed, not given another pouch or cleared meanwhile.
void arrive(engine::Ref<ui::RawImage> shown_in, std::uint64_t decoding, const Album::Pouch& pouch,
            net::DecodedPicture&& decoded) {
  const auto waiting = awaited().find(shown_in.id().key());
  if (waiting == awaited().end() || waiting->second != decoding) return;
  awaited().erase(waiting);
  engine::World* world = shown_in.world();
  ui::RawImage* image = shown_in.get();
  if (!world || !image) return;
  if (!decoded.error.empty()) {
    world->service<Album>().report_broken_picture(pouch, decoded.error);
    return;
  }
  if (!shows_placeholder(*image)) return;
  auto pixels = std::make_shared<ui::PixelBuffer>();
  pixels->width = decoded.picture.width;
  pixels->height = decoded.picture.height;
  pixels->rgba = std::move(decoded.picture.rgba);
  pixels->revision = 1;
  image->texture = {"", std::move(pixels)};
}

}  // namespace

// The browser decodes later: what can be given at once is the placeholder.
ui::Texture pouch_texture(Album&, const Album::Pouch&) { return {kPlaceholderArt, nullptr}; }

void show_pouch_picture(Album& album, const Album::Pouch& pouch, ui::RawImage& image) {
  static std::uint64_t last_decoding = 0;
  const engine::Ref<ui::RawImage> shown_in = image.self<ui::RawImage>();
  image.texture = {kPlaceholderArt, nullptr};
  awaited().erase(shown_in.id().key());
  const std::string png = album.picture(pouch);
  if (png.empty()) return;
  const std::uint64_t decoding = ++last_decoding;
  awaited()[shown_in.id().key()] = decoding;
  const net::PictureLimits limits{static_cast<std::size_t>(Album::kPhotoSize) * Album::kPhotoSize, 1};
  net::decode_picture_later(png, limits, [shown_in, decoding, pouch](net::DecodedPicture&& decoded) {
    arrive(shown_in, decoding, pouch, std::move(decoded));
  });
}

}  // namespace album
