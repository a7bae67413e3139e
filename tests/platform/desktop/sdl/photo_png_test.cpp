// The album's photo from the SDL front end: the frame drawn now, one area cut
// out and scaled to a square, as PNG bytes.
#include <SDL2/SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/front_end_module.h"
#include "platform/desktop/sdl/sdl_front_end.h"
#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::DrawFixture;
using desktop_testing::near;
using desktop_testing::pixel_of;
using desktop_testing::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class PhotoPng : public DrawFixture {
 protected:
  PhotoPng() {
    // Red on the left half of the screen, blue on the right.
    solid("Left", {-480, 0}, {960, 1080}, {1, 0, 0, 1});
    solid("Right", {480, 0}, {960, 1080}, {0, 0, 1, 1});
    h.step();
    h.world.screen().width = 320;
    h.world.screen().height = 180;
  }
  desktop::SurfacePtr decoded(const std::optional<std::string>& png) {
    if (!png) return nullptr;
    const desktop::SurfacePtr read(IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1));
    return read ? desktop::as_rgba(read.get()) : nullptr;
  }
  std::unique_ptr<frame::FrontEnd> front_end{atelier_make_front_end(folder.path().string().c_str(), &h.world.log())};
};

TEST_F(PhotoPng, TheAreaIsCutOutAndScaledToTheSquare) {
  const desktop::SurfacePtr photo = decoded(front_end->photo_png(h.world, {110, 40, 100, 100}, 64));
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->w, 64);
  EXPECT_EQ(photo->h, 64);
  EXPECT_TRUE(near(pixel_of(photo.get(), 4, 32), kRed));
  EXPECT_TRUE(near(pixel_of(photo.get(), 60, 32), kBlue));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(PhotoPng, AnAreaPartlyOffTheScreenTakesThePartOnIt) {
  const desktop::SurfacePtr photo = decoded(front_end->photo_png(h.world, {-50, -50, 100, 100}, 32));
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->w, 32);
  EXPECT_TRUE(near(pixel_of(photo.get(), 16, 16), kRed));
}

}  // namespace
