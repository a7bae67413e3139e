/*
 * Exercises the front end's still pictures and screenshots through its public interface. Each test
 * gets a front end reading from the fixture's folder and writing to the world's log. Art goes in
 * as a file and comes back as RGBA bytes, while a screenshot goes out as a PNG that is read back
 * to check its pixels. Failures are checked twice, by the returned value and by the log.
 */
#include "platform/desktop/front_end_module.h"
#include "platform/desktop/sdl/sdl_front_end.h"

#include <SDL2/SDL_image.h>

#include <memory>

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop_testing::DrawFixture;
using desktop_testing::near;
using desktop_testing::pixel_of;
using desktop_testing::Rgba;

// The front end as the run gets it: made by the module's entry point.
class SdlFrontEndTest : public DrawFixture {
 protected:
  // The folder and the log belong to the base fixture, so they outlive this member.
  std::unique_ptr<frame::FrontEnd> front_end{atelier_make_front_end(folder.path().string().c_str(), &h.world.log())};
};

TEST_F(SdlFrontEndTest, PictureIsTheArtFileAtItsOwnSize) {
  folder.write("red.svg", desktop_testing::solid_svg("#ff0000", 40, 20));
  const std::shared_ptr<const ui::PixelBuffer> red = front_end->picture("red.svg");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->width, 40);
  EXPECT_EQ(red->height, 20);
  // Four bytes a pixel with no padding between rows makes 3200; the assertion stops the test
  // before the indexing below could run past a shorter buffer.
  ASSERT_EQ(red->rgba.size(), 40u * 20u * 4u);
  EXPECT_EQ(red->rgba[0], 255);
  EXPECT_EQ(red->rgba[1], 0);
  EXPECT_EQ(red->rgba[3], 255);
}

TEST_F(SdlFrontEndTest, PictureOfAMissingFileIsNothingAndReported) {
  EXPECT_EQ(front_end->picture("nowhere.svg"), nullptr);
  EXPECT_TRUE(h.logged("nowhere.svg"));
}

TEST_F(SdlFrontEndTest, ScreenshotIsTheWorldDrawnAtItsScreenSize) {
  solid("Box", {0, 0}, {1920, 1080}, {0, 0, 1, 1});
  h.step();
  h.world.screen().width = 320;
  h.world.screen().height = 180;
  const std::string file = folder.file("shot.png");
  ASSERT_TRUE(front_end->save_png(h.world, file));
  const desktop::SurfacePtr read(IMG_Load(file.c_str()));
  ASSERT_NE(read, nullptr) << IMG_GetError();
  const desktop::SurfacePtr shot = desktop::as_rgba(read.get());
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(shot->h, 180);
  EXPECT_TRUE(near(pixel_of(shot.get(), 160, 90), Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(h.logged("Screenshot written"));
}

TEST_F(SdlFrontEndTest, ScreenshotThatCannotBeWrittenIsFalseAndReported) {
  EXPECT_FALSE(front_end->save_png(h.world, folder.file("no-such-folder/shot.png")));
  // Exactly one error, so a single failure is not reported twice.
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Cannot write screenshot"));
}

}  // namespace
