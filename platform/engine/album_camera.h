// The camera the win show's photo is taken with: the front end draws the frame
// as it is now and hands back the picture of one area of the screen. Without a
// front end (unit tests, a world that is never drawn) no photo is taken.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class World;

// An area of the world's screen in pixels, y down.
struct ScreenArea {
  float x = 0, y = 0, width = 0, height = 0;
};

class AlbumCamera {
 public:
  // The frame drawn now, `area` cut out and scaled to size x size: PNG bytes,
  // or none when the picture cannot be made (the front end said why).
  using Hook = std::function<std::optional<std::string>(World& world, ScreenArea area, int size)>;

  explicit AlbumCamera(World& world) : world_(world) {}

  void set_hook(Hook hook) { hook_ = std::move(hook); }
  bool has_hook() const { return static_cast<bool>(hook_); }
  std::optional<std::string> take(ScreenArea area, int size);

 private:
  World& world_;
  Hook hook_;
};

}  // namespace engine
