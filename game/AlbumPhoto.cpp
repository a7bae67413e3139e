#include <algorithm>

#include "game/Album.h"
#include "platform/engine/album_camera.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace album {

namespace {
// The photo frame's art is 700 x 600 units; its opening, 576 wide, lies 34 units
// above its middle (content/art/level1/capture_frame.svg).
constexpr float kFrameWidth = 700;
constexpr float kOpeningWidth = 576;
constexpr float kOpeningAbove = 34;

// The square of the frame's opening on the screen; the whole screen's middle
// square without a frame.
engine::ScreenArea photo_area(engine::GameObject& capture) {
  const engine::GameObject* frame = capture.find_child("Frame");
  const ui::RectTransform* rect = (frame ? frame : &capture)->get<ui::RectTransform>();
  if (!rect) return {};
  const ui::Rect on_screen = rect->screen_rect();
  const engine::Vec2 size = on_screen.size();
  engine::Vec2 middle = on_screen.center();
  float side = std::min(size.x, size.y);
  if (frame) {
    const float unit = size.x / kFrameWidth;
    side = kOpeningWidth * unit;
    middle.y -= kOpeningAbove * unit;  // screen pixels run down
  }
  return {middle.x - side / 2, middle.y - side / 2, side, side};
}
}  // namespace

void take_photo(engine::World& world, engine::GameObject& capture, int level, int item) {
  engine::AlbumCamera& camera = world.service<engine::AlbumCamera>();
  if (!camera.has_hook()) return;
  if (const auto png = camera.take(photo_area(capture), Album::kPhotoSize))
    world.service<Album>().keep(*png, level, item);
}

}  // namespace album
