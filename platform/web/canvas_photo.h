// A photo of what the page's canvas shows: an area of its pixels scaled to a
// square, as PNG bytes, made by the browser (the album's photos of finished
// pouches). The canvas holds the frame presented last.
#pragma once

#include <optional>
#include <string>

#include "platform/frame/frame.h"

namespace web {

// None when the page has no canvas, nothing is drawn on it yet or the area is empty.
std::optional<std::string> canvas_photo_png(const frame::Rect& device_area, int size);

}  // namespace web
