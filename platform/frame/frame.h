// A frame as data: what the world shows, bottom first, in screen pixels, with
// nothing of how a backend draws it. The desktop's SDL player and the browser
// play the same items; each is free to keep work between frames (textures,
// rasterised text, composed masks), as long as it shows what the items say.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/handles.h"
#include "platform/frame/quad.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace frame {

// An upright rectangle of the screen, in pixels.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The share of a picture that shows (a bar filling up, a clock hand's sweep):
// horizontal from the left, vertical from the bottom, radial clockwise from the top.
struct Clip {
  ui::FillMethod method = ui::FillMethod::horizontal;
  float amount = 1;  // 0..1
};

// A scratch-off mask over a picture: where its alpha is low the picture is
// rubbed off. `element` names the picture's element from frame to frame, so a
// backend can keep the picture composed with the mask while neither changes.
struct ScratchMask {
  std::shared_ptr<ui::PixelBuffer> pixels;  // null while the surface has no mask yet
  engine::SlotId element;
};

// An element's picture over its quad. Art is named by its key: the asset's path
// under the art folder and the size it is drawn at, the quad's.
struct Picture {
  ui::Texture source;  // an art file or run-time pixels; empty: a plain patch of the tint
  Quad quad;
  engine::Color tint{1, 1, 1, 1};
  float strength = 1;  // the canvas groups' alpha over the element, times the tint's own
  std::optional<Clip> clip;
  std::optional<ScratchMask> scratch;
};

// A paint surface's layer: run-time pixels laid as they are over the element's quad.
struct PaintLayer {
  std::shared_ptr<ui::PixelBuffer> pixels;
  Quad quad;
  float strength = 1;
};

// A run of text set in a box: lines break to fit the box's width, the block is
// centred in its height and aligned in its width. Shaping and rasterising are
// the backend's.
struct TextRun {
  std::string text;
  float font_pixels = 0;  // the font's size on screen
  bool bold = false;
  ui::TextAlign align = ui::TextAlign::center;
  engine::Color colour{1, 1, 1, 1};
  engine::Color outline{0, 0, 0, 0};  // an outline around the glyphs when not see-through
  float strength = 1;
  // The box on screen and its size in its own frame, in pixels: an element's
  // box turns and scales with it, so its width is its own, not its top edge's.
  Quad box;
  float box_width = 0;
  float box_height = 0;
  // Set straight on the screen's axes (the ad screens' words) rather than over an element's corners.
  bool screen_aligned = false;
};

// One particle: its square on screen and its colour.
struct Speck {
  Quad quad;
  engine::Color colour;
};

// A particle system's specks, all of one sprite (a soft dot when it names none)
// drawn at about `sprite_pixels` square: the largest speck's size.
struct Particles {
  std::string sprite;
  float sprite_pixels = 0;
  std::vector<Speck> specks;
  float strength = 1;
};

// A plain upright patch of colour (the ad screens' backdrops, cards and buttons).
struct Fill {
  Rect area;
  engine::Color colour;
};

using Item = std::variant<Picture, PaintLayer, TextRun, Particles, Fill>;

struct Frame {
  int width = 0;   // the screen's pixels
  int height = 0;
  std::vector<Item> items;  // bottom first

  void clear() { items.clear(); }
};

}  // namespace frame
