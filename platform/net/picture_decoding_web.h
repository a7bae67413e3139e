// Decoding a picture with the browser, for the page, which has no PNG or JPEG
// decoder of its own in the module: the browser draws the bytes on a canvas
// of their size and the RGBA rows come back a frame or more later, from the
// page's event loop between frames. Only what the desktop decodes is given to
// the browser (a PNG that is whole, or a JPEG), within the same limits.
#pragma once

#include <functional>
#include <string_view>

#include "platform/net/picture.h"

namespace net {

using PictureArrival = std::function<void(DecodedPicture&&)>;

// `done` is called once: at once for bytes refused before the browser sees
// them (neither PNG nor JPEG, a PNG cut off or damaged), otherwise when the
// browser has decoded them or given up.
void decode_picture_later(std::string_view bytes, const PictureLimits& limits, PictureArrival done);

}  // namespace net
