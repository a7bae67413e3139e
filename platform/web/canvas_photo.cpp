/*
 * Copies an area of the page's canvas onto a temporary square one, has the browser encode that as
 * PNG and brings the bytes back into a string. Both sides are scaled to `size`, so an area that is
 * not square comes out stretched.
 */
#include "platform/web/canvas_photo.h"

#include <emscripten.h>

#include <cstdlib>

namespace web {

namespace {

// The PNG's bytes in memory the module owns (malloc'd; the caller frees them),
// their count in `*length`; 0 when there is no picture.
EM_JS(unsigned char*, photo_bytes, (float x, float y, float width, float height, int size, int* length), {
  const canvas = document.getElementById("game");
  HEAP32[length >> 2] = 0;
  if (!canvas || canvas.width === 0 || canvas.height === 0 || width <= 0 || height <= 0) return 0;
  const photo = document.createElement("canvas");
  photo.width = size;
  photo.height = size;
  const context = photo.getContext("2d");
  context.imageSmoothingQuality = "high";
  context.drawImage(canvas, x, y, width, height, 0, 0, size, size);
  const text = atob(photo.toDataURL("image/png").split(",")[1]);
  const bytes = _malloc(text.length);
  if (!bytes) return 0;
  for (let i = 0; i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i);
  HEAP32[length >> 2] = text.length;
  return bytes;
});

}  // namespace

std::optional<std::string> canvas_photo_png(const frame::Rect& device_area, int size) {
  int length = 0;
  unsigned char* bytes =
      photo_bytes(device_area.x, device_area.y, device_area.width, device_area.height, size, &length);
  if (!bytes) return std::nullopt;
  // The length is passed along because PNG bytes contain zeros, where a plain C string would end.
  std::string png(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  // The script took this block with the module's malloc, so it is freed here once copied.
  std::free(bytes);
  return png;
}

}  // namespace web
