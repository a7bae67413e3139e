// The game's window keeps the desktop's screen saver off while it is open,
// whatever the environment's SDL setting asked for; it draws and shows a frame
// only when something on it changed, and nothing while nobody can see it.
#include "platform/desktop/sdl/game_window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/fx/glide.h"
#include "platform/engine/component.h"
#include "tests/platform/desktop/desktop_fixture.h"
#include "tests/support/canvas_test.h"
#include "tests/support/harness.h"

namespace {

// A window on the dummy video driver, which opens windows without a display.
std::unique_ptr<desktop::GameWindow> open_dummy_window(desktop::ArtLibrary& art, desktop::FontLibrary& fonts,
                                                       engine::Log& log) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto window = desktop::GameWindow::open(320, 180, false, "atelier", art, fonts, log);
  unsetenv("SDL_VIDEODRIVER");
  return window;
}

TEST(GameWindow, KeepsTheScreenSaverOffEvenWhenTheEnvironmentAllowsIt) {
  setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
  testing_support::Harness h;
  desktop::ArtLibrary art("", h.world.log());
  desktop::FontLibrary fonts(h.world.log());
  auto window = open_dummy_window(art, fonts, h.world.log());
  unsetenv("SDL_VIDEO_ALLOW_SCREENSAVER");
  if (!window) GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

// Turns its element's picture red while a finger is down on it.
class RedWhilePressed : public engine::Component {
 public:
  ui::Image* image = nullptr;
  unsigned handled_events() const override { return engine::kPress | engine::kRelease; }
  void on_press(const engine::PointerEvent&) override { image->color = {1, 0, 0, 1}; }
  void on_release(const engine::PointerEvent&) override { image->color = {0, 0, 1, 1}; }
};

// A blue box in the middle of a 320 x 180 window, run frame by frame as the run
// loop does: the window's events, a fixed step of the world, the window's frame.
class WindowFramesTest : public testing_support::CanvasTest {
 protected:
  void SetUp() override {
    window = open_dummy_window(art, fonts, h.world.log());
    if (!window) GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      window->poll(h.world);
      h.step();
      window->present(h.world);
    }
  }
  int presented() const { return window->frames_presented(); }
  // A left mouse button event at the window's centre.
  static void mouse(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = 160;
    event.button.y = 90;
    SDL_PushEvent(&event);
  }
  // The colour the window's surface shows at a pixel.
  desktop_testing::Rgba shown_at(int x, int y) const {
    return desktop_testing::pixel_of(SDL_GetWindowSurface(window->sdl_window()), x, y);
  }

  desktop::ArtLibrary art{"", h.world.log()};
  desktop::FontLibrary fonts{h.world.log()};
  ui::Image& box = solid("Box", {0, 0}, {400, 400}, {0, 0, 1, 1});
  std::unique_ptr<desktop::GameWindow> window;
};

TEST_F(WindowFramesTest, AWorldLeftAloneShowsItsFirstFrameOnly) {
  frames(60);
  EXPECT_EQ(presented(), 1);
}

TEST_F(WindowFramesTest, AGlideShowsEachFrameItMovesAndNoneAfterIt) {
  frames(1);
  fx::scale_to(box.object(), {2, 2, 1}, 0.5f, fx::Ease::linear);
  frames(30);
  const int while_gliding = presented() - 1;
  frames(30);
  EXPECT_GE(while_gliding, 29);
  EXPECT_LE(while_gliding, 30);
  EXPECT_EQ(presented(), 1 + while_gliding) << "frames shown after the glide had ended";
}

TEST_F(WindowFramesTest, AFingerShowsTheFramesItChangesOnly) {
  box.object().add<RedWhilePressed>().image = &box;
  frames(10);
  mouse(SDL_MOUSEBUTTONDOWN);
  frames(1);
  EXPECT_EQ(presented(), 2) << "the pressed box turns red";
  frames(20);
  EXPECT_EQ(presented(), 2) << "a finger held still changes nothing";
  mouse(SDL_MOUSEBUTTONUP);
  frames(1);
  EXPECT_EQ(presented(), 3);
}

TEST_F(WindowFramesTest, AHiddenWindowDrawsNothingAndAllOfItWhenShownAgain) {
  frames(1);
  SDL_HideWindow(window->sdl_window());
  fx::scale_to(box.object(), {2, 2, 1}, 0.25f, fx::Ease::linear);
  frames(30);
  EXPECT_EQ(presented(), 1);
  SDL_ShowWindow(window->sdl_window());
  frames(1);
  EXPECT_EQ(presented(), 2);
  // The grown box reaches where the first frame showed the game's ground.
  EXPECT_TRUE(desktop_testing::near(shown_at(160 + 60, 90), {0, 0, 255, 255}))
      << desktop_testing::describe(shown_at(160 + 60, 90));
  frames(10);
  EXPECT_EQ(presented(), 2);
}

}  // namespace
