// What a run needs from a front end: the window, screenshots and photos, the
// audio device and art decoding. The desktop's is SDL's, a module the run loads
// only when it needs one of these (platform/desktop/front_end_module.h); the
// browser's is the page (platform/web). The pixels of flat SVG art come
// without either (flat_svg.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/frame/frame.h"
#include "platform/fx/audio_backend.h"
#include "platform/ui/sprite.h"

namespace frame {

struct WindowEvents {
  bool close = false;  // the window was closed
  bool back = false;   // Esc was pressed
};

// The game's window; F11 fullscreen is handled inside it.
class Window {
 public:
  virtual ~Window() = default;
  // Handles what happened since the last call: finger events go into the
  // world's input, and the world's screen follows the window's size.
  virtual WindowEvents poll(engine::World& world) = 0;
  virtual void present(engine::World& world) = 0;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Null, with an error line, when there is no display to open a window on.
  virtual std::unique_ptr<Window> open_window(int width, int height, bool vsync, const std::string& title) = 0;
  // The world drawn now at its screen size, written to a PNG; false, with an error line, when it cannot be.
  virtual bool save_png(engine::World& world, const std::string& path) = 0;
  // The world drawn now, `device_area` (device pixels) cut out and scaled to
  // size x size: the album's photo as PNG bytes; none, with an error line, when it cannot be made.
  virtual std::optional<std::string> photo_png(engine::World& world, frame::Rect device_area, int size) = 0;
  // The audio device playing clips from files under `sounds_root`; null, with a warning line, when there is none.
  virtual std::unique_ptr<fx::AudioBackend> open_audio(const std::string& sounds_root) = 0;
  // An art file's pixels at its own size; null when it cannot be read.
  virtual std::shared_ptr<const ui::PixelBuffer> picture(const std::string& asset) = 0;
};

}  // namespace frame
