/*
 * Decodes a pouch's stored PNG within the call, so the image already holds its final texture when
 * show_pouch_picture returns.
 */
#include "game/AlbumPixels.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/net/picture.h"

namespace album {

ui::Texture pouch_texture(Album& album, const Album::Pouch& pouch) {
  const std::string png = album.picture(pouch);
  if (png.empty()) return {kPlaceholderArt, nullptr};
  // The cast comes before the multiplication, so the area is computed as size_t rather than int.
  const net::PictureLimits limits{static_cast<std::size_t>(Album::kPhotoSize) * Album::kPhotoSize, 1};
  net::DecodedPicture decoded = net::decode_picture(png, limits);
  if (!decoded.error.empty()) {
    album.report_broken_picture(pouch, decoded.error);
    return {kPlaceholderArt, nullptr};
  }
  auto pixels = std::make_shared<ui::PixelBuffer>();
  pixels->width = decoded.picture.width;
  pixels->height = decoded.picture.height;
  // The pixel bytes are moved, not copied, so `decoded` must not be read for them afterwards.
  pixels->rgba = std::move(decoded.picture.rgba);
  pixels->revision = 1;
  return {"", std::move(pixels)};
}

void show_pouch_picture(Album& album, const Album::Pouch& pouch, ui::RawImage& image) {
  image.texture = pouch_texture(album, pouch);
}

}  // namespace album
