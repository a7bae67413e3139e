#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <utility>

#include "platform/frame/flat_svg.h"
#include "platform/web/canvas_photo.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_window.h"

namespace web {

namespace {

EM_JS(void, set_page_title, (const char* title), { document.title = UTF8ToString(title); });

class WebFrontEnd : public frame::FrontEnd {
 public:
  WebFrontEnd(std::string art_root, engine::Log& log) : art_root_(std::move(art_root)), log_(log) {}

  std::unique_ptr<frame::Window> open_window(int, int, bool, const std::string& title) override {
    set_page_title(title.c_str());
    return std::make_unique<WebWindow>(log_);
  }

  // The page's pictures are the browser's own (its screenshot and the tests'),
  // so the module writes none.
  bool save_png(engine::World&, const std::string& path) override {
    log_.error("Screenshot " + path + " not taken: in the browser, pictures of the page are the browser's own");
    return false;
  }

  std::optional<std::string> photo_png(engine::World&, frame::Rect device_area, int size) override {
    std::optional<std::string> png = canvas_photo_png(device_area, size);
    if (!png) log_.error("No photo: the page's canvas has no picture to take it from");
    return png;
  }

  std::unique_ptr<fx::AudioBackend> open_audio(const std::string& sounds_root) override {
    return open_web_audio(sounds_root, log_);
  }

  // Only flat SVG art (the glitter textures painting reads) is read for its
  // pixels in the browser, as on the desktop without SDL; other art is drawn by
  // the browser, never read.
  std::shared_ptr<const ui::PixelBuffer> picture(const std::string& asset) override {
    return frame::flat_art_pixels(art_root_, asset);
  }

 private:
  std::string art_root_;
  engine::Log& log_;
};

}  // namespace

std::unique_ptr<frame::FrontEnd> make_web_front_end(const std::string& art_root, engine::Log& log) {
  return std::make_unique<WebFrontEnd>(art_root, log);
}

}  // namespace web
