#include "platform/desktop/sdl/game_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/sdl/renderer_choice.h"
#include "platform/engine/world.h"
#include "platform/frame/device_frame.h"
#include "platform/frame/game_area.h"

namespace desktop {

std::unique_ptr<GameWindow> GameWindow::open(int width, int height, bool vsync, const std::string& title,
                                             ArtLibrary& art, FontLibrary& fonts, engine::Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.error(std::string("No display for a window: ") + SDL_GetError());
    return nullptr;
  }
  // SDL turns the screen saver off when its video starts, unless the
  // environment's SDL_VIDEO_ALLOW_SCREENSAVER allows it: the game keeps it off
  // itself, so the screen never goes dark in the middle of a level.
  SDL_DisableScreenSaver();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  WindowAndRenderer opened = open_window_with_renderer(title, width, height, vsync, log);
  if (!opened.renderer) {
    log.error(std::string("Cannot open the window: ") + SDL_GetError());
    opened.window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(opened.window.get(), 320, 180);
  return std::unique_ptr<GameWindow>(
      new GameWindow(std::move(opened.window), std::move(opened.renderer), art, fonts));
}

GameWindow::GameWindow(WindowPtr window, RendererPtr renderer, ArtLibrary& art, FontLibrary& fonts)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      // An accelerated window's back buffer is not kept once presented: its
      // frames are drawn onto a canvas of the compositor's. The software
      // renderer draws straight into the window's surface, which keeps them.
      surface_keeps_pixels_(facts_of(renderer_.get()).software),
      compositor_(std::make_unique<Compositor>(renderer_.get(), art, fonts, surface_keeps_pixels_)) {}

GameWindow::~GameWindow() {
  compositor_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::fit(engine::World& world) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  frame::set_device_screen(world, w, h);
}

void GameWindow::pointer(engine::World& world, engine::FingerAction action, engine::Vec2 window_point) {
  const engine::FingerEvent event{action, device_point(window_point)};
  if (!ad_input_.take(world, event)) gate_.pass(world, event);
  // While a button is down the mouse is the finger, not a hover.
  world.input().set_hover(std::nullopt);
}

engine::Vec2 GameWindow::device_point(engine::Vec2 window_point) {
  // The renderer may have more pixels than the window has points (high DPI).
  int points_w = 1, points_h = 1, pixels_w = 1, pixels_h = 1;
  SDL_GetWindowSize(window_.get(), &points_w, &points_h);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels_w, &pixels_h);
  const engine::Vec2 pixels{window_point.x * static_cast<float>(pixels_w) / static_cast<float>(std::max(1, points_w)),
                            window_point.y * static_cast<float>(pixels_h) / static_cast<float>(std::max(1, points_h))};
  return pixels;
}

void GameWindow::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

frame::WindowEvents GameWindow::poll(engine::World& world) {
  fit(world);
  frame::WindowEvents out;
  int w = 1, h = 1;
  SDL_GetWindowSize(window_.get(), &w, &h);
  const auto touch_point = [&](const SDL_TouchFingerEvent& f) {
    return engine::Vec2{f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.close = true; break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) out.back = true;
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggle_fullscreen();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit(world);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) shown_.reset();
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) world.input().set_hover(std::nullopt);
        break;
      // Touch also arrives as synthetic mouse events; those are skipped so a touch is one finger.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !touch_down_) {
          mouse_down_ = true;
          pointer(world, engine::FingerAction::down, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (mouse_down_)
          pointer(world, engine::FingerAction::move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        else
          world.input().set_hover(
              frame::device_to_game(world, device_point({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)})));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouse_down_ && e.button.which != SDL_TOUCH_MOUSEID) {
          mouse_down_ = false;
          pointer(world, engine::FingerAction::up, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
      case SDL_FINGERDOWN:
        if (!touch_down_ && !mouse_down_) {
          touch_down_ = true;
          touch_finger_ = e.tfinger.fingerId;
          pointer(world, engine::FingerAction::down, touch_point(e.tfinger));
        }
        break;
      case SDL_FINGERMOTION:
        if (touch_down_ && e.tfinger.fingerId == touch_finger_)
          pointer(world, engine::FingerAction::move, touch_point(e.tfinger));
        break;
      case SDL_FINGERUP:
        if (touch_down_ && e.tfinger.fingerId == touch_finger_) {
          touch_down_ = false;
          pointer(world, engine::FingerAction::up, touch_point(e.tfinger));
        }
        break;
      default: break;
    }
  }
  return out;
}

bool GameWindow::shows_nothing() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void GameWindow::present(engine::World& world) {
  if (shows_nothing()) {
    // Nobody sees it: nothing is drawn, and it is drawn whole when it shows again.
    shown_.reset();
    return;
  }
  frame::device_frame(world, compositor_->art_aspect(), frame_);
  const bool changed = compositor_->record(frame_);
  const frame::Viewport device{0, 0, frame_.width, frame_.height};
  if (!changed && shown_ == device) return;
  if (shown_ != device) compositor_->forget_target();
  SDL_Renderer* r = renderer_.get();
  SDL_RenderSetViewport(r, nullptr);
  if (surface_keeps_pixels_) {
    compositor_->play();
    show_drawn_rects();
  } else {
    SDL_SetRenderDrawColor(r, frame::kBarColour.r, frame::kBarColour.g, frame::kBarColour.b, frame::kBarColour.a);
    SDL_RenderClear(r);
    compositor_->play();
    SDL_RenderPresent(r);
  }
  shown_ = device;
  ++frames_presented_;
}

void GameWindow::show_drawn_rects() {
  // The software renderer draws into the window's own surface; sending the
  // display only what was drawn again spares it copying the whole screen.
  SDL_RenderFlush(renderer_.get());
  const std::vector<SDL_Rect>& rects = compositor_->drawn_rects();
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace desktop
