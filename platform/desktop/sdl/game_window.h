// The desktop window: an SDL window and accelerated renderer (SDL's software
// renderer when no accelerated one can be had or it would draw in software
// anyway, renderer_choice.h), its pixels the device screen that the game's area
// is fitted to (game_area.h). Mouse and touch become the finger, kept off the
// game on the bars and the banners (finger_gate.h); F11 toggles fullscreen; Esc and closing the window are reported to the
// run loop, which decides what they mean. A frame that looks like the one on
// screen is not drawn again, unless the window was resized or uncovered, and a
// hidden or minimised window draws nothing.
#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/sdl/compositor.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/frame/ad_screen_input.h"
#include "platform/frame/finger_gate.h"
#include "platform/frame/front_end.h"
#include "platform/frame/letterbox.h"

namespace desktop {

class GameWindow : public frame::Window {
 public:
  // Null, with an error line, when there is no display to open a window on.
  static std::unique_ptr<GameWindow> open(int width, int height, bool vsync, const std::string& title, ArtLibrary& art,
                                          FontLibrary& fonts, engine::Log& log);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  frame::WindowEvents poll(engine::World& world) override;
  void present(engine::World& world) override;
  // The frames drawn and shown since the window opened.
  int frames_presented() const { return frames_presented_; }
  // The SDL window, for what the desktop does to it from outside (hiding, minimising).
  SDL_Window* sdl_window() const { return window_.get(); }

 private:
  GameWindow(WindowPtr window, RendererPtr renderer, ArtLibrary& art, FontLibrary& fonts);
  void fit(engine::World& world);
  void pointer(engine::World& world, engine::FingerAction action, engine::Vec2 window_point);
  // A window point (events come in points) as a pixel of the device screen.
  engine::Vec2 device_point(engine::Vec2 window_point);
  void toggle_fullscreen();
  bool shows_nothing() const;
  // Sends the display the parts of the window's surface that the compositor drew.
  void show_drawn_rects();

  WindowPtr window_;
  RendererPtr renderer_;
  bool surface_keeps_pixels_;  // the software renderer's window surface keeps what was drawn on it
  std::unique_ptr<Compositor> compositor_;  // its textures go before the renderer
  frame::Frame frame_;  // the frame shown last; its item list keeps its capacity for the next
  frame::AdScreenInput ad_input_;
  frame::FingerGate gate_;
  std::optional<frame::Viewport> shown_;  // the screen the frame on it was drawn for; none when it must be drawn again
  bool mouse_down_ = false;
  bool touch_down_ = false;
  SDL_FingerID touch_finger_ = 0;
  int frames_presented_ = 0;
};

}  // namespace desktop
