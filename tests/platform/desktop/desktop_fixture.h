// A tiny UI scene drawn off screen: a 1920 x 1080 screen, so one canvas unit is
// one pixel (screen x = 960 + canvas x, screen y = 540 - canvas y), with art
// files written into a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/canvas_test.h"
#include "tests/support/harness.h"

namespace desktop_testing {

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("atelier-desktop-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

// An SVG of one solid rectangle in `colour` ("#rrggbb").
inline std::string solid_svg(const std::string& colour, int width = 100, int height = 100) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
         " " + h + "\"><rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + colour + "\"/></svg>";
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba pixel_of(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Whether two colours are within `tolerance` on every channel.
inline bool near(Rgba a, Rgba b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(Rgba c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class DrawFixture : public testing_support::CanvasTest {
 protected:
  DrawFixture() : art(folder.path().string(), h.world.log()), fonts(h.world.log()), renderer(art, fonts) {}

  // Steps a frame (so everything is started and laid out) and draws it.
  SDL_Surface* draw() {
    h.step();
    SDL_Surface* s = renderer.render(h.world);
    EXPECT_NE(s, nullptr);
    return s;
  }
  // The drawn colour at a canvas point.
  Rgba at(SDL_Surface* s, engine::Vec2 canvas_point) {
    return pixel_of(s, static_cast<int>(960 + canvas_point.x), static_cast<int>(540 - canvas_point.y));
  }

  TempFolder folder;
  desktop::ArtLibrary art;
  desktop::FontLibrary fonts;
  desktop::OffscreenRenderer renderer;
};

}  // namespace desktop_testing
