#include "platform/net/picture_decoding_web.h"

#include <emscripten.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/picture_format.h"

namespace net {

namespace {

// Decodes picture `id` with the browser, and refuses one of more than
// `max_pixels` by its size before drawing it. The page answers through
// atelier_picture_room and atelier_picture_decoded.
EM_JS(void, begin_browser_decoding, (int id, const std::uint8_t* bytes, int size, double max_pixels), {
  const encoded = HEAPU8.slice(bytes, bytes + size);
  const answer = (pixels, width, height, failed) => {
    const room = Module._atelier_picture_room(id, pixels.length);
    if (!room) return;
    HEAPU8.set(pixels, room);
    Module._atelier_picture_decoded(id, width, height, failed);
  };
  const fail = (why) => answer(new TextEncoder().encode(why), 0, 0, 1);
  (async () => {
    let bitmap;
    try {
      bitmap = await createImageBitmap(new Blob([encoded]), {premultiplyAlpha: "none", colorSpaceConversion: "none"});
    } catch (error) {
      return fail("the browser cannot decode the picture");
    }
    try {
      const width = bitmap.width;
      const height = bitmap.height;
      if (width * height > max_pixels)
        return fail("the picture is " + width + "x" + height + ", over the limit of " + max_pixels + " pixels");
      if (width === 0 || height === 0) return fail("the picture has no pixels");
      const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(width, height)
                                                            : Object.assign(document.createElement("canvas"), {width, height});
      const context = canvas.getContext("2d", {willReadFrequently: true});
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, width, height).data;
      answer(new Uint8Array(pixels.buffer, pixels.byteOffset, pixels.length), width, height, 0);
    } catch (error) {
      fail("the browser cannot draw the picture");
    } finally {
      bitmap.close();
    }
  })();
});

// A picture between its start and the browser's answer.
struct Decoding {
  PictureArrival done;
  std::vector<std::uint8_t> room;  // what the page wrote last
};

// Every decoding in flight, by the id the page knows it by.
std::map<int, Decoding>& in_flight() {
  static auto* decodings = new std::map<int, Decoding>;
  return *decodings;
}

std::optional<std::string> refusal(std::string_view bytes) {
  const PictureFormat format = picture_format(bytes);
  if (format == PictureFormat::other) return kNotAPicture;
  if (format == PictureFormat::png) return png_damage(bytes);
  return std::nullopt;
}

}  // namespace

void decode_picture_later(std::string_view bytes, const PictureLimits& limits, PictureArrival done) {
  if (std::optional<std::string> why = refusal(bytes)) {
    DecodedPicture refused;
    refused.error = std::move(*why);
    done(std::move(refused));
    return;
  }
  static int last_id = 0;
  const int id = ++last_id;
  in_flight().emplace(id, Decoding{std::move(done), {}});
  begin_browser_decoding(id, reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()),
                         static_cast<double>(limits.max_pixels));
}

}  // namespace net

// The page's answers, each found by its id.
extern "C" {

// Room for `size` bytes of what the page hands over next.
EMSCRIPTEN_KEEPALIVE std::uint8_t* atelier_picture_room(int id, int size) {
  const auto found = net::in_flight().find(id);
  if (found == net::in_flight().end()) return nullptr;
  std::vector<std::uint8_t>& room = found->second.room;
  room.assign(static_cast<std::size_t>(size), 0);
  return room.data();
}

// The browser's decoding is over: the room holds the RGBA rows, or with `failed` why there are none.
EMSCRIPTEN_KEEPALIVE void atelier_picture_decoded(int id, int width, int height, int failed) {
  const auto found = net::in_flight().find(id);
  if (found == net::in_flight().end()) return;
  net::Decoding decoding = std::move(found->second);
  net::in_flight().erase(found);
  net::DecodedPicture decoded;
  if (failed) decoded.error = std::string(decoding.room.begin(), decoding.room.end());
  else decoded.picture = {width, height, std::move(decoding.room)};
  decoding.done(std::move(decoded));
}

}  // extern "C"
