#include "platform/web/web_window.h"

#include <emscripten.h>

#include "platform/frame/device_frame.h"
#include "platform/frame/game_area.h"

namespace web {

namespace {

// The canvas's pixels: its size on the page times the device pixel ratio, so
// the game is drawn sharp on a high-density screen. The canvas is resized here.
EM_JS(int, fit_canvas_pixels, (int* width, int* height), {
  const canvas = document.getElementById("game");
  if (!canvas) return 0;
  const ratio = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  HEAP32[width >> 2] = w;
  HEAP32[height >> 2] = h;
  return 1;
});

void fit(engine::World& world) {
  int width = 0, height = 0;
  if (fit_canvas_pixels(&width, &height)) frame::set_device_screen(world, width, height);
}

}  // namespace

frame::WindowEvents WebWindow::poll(engine::World& world) {
  fit(world);
  return events_.take(world);
}

void WebWindow::present(engine::World& world) {
  frame::device_frame(world, player_.art_aspect(), frame_);
  player_.play(frame_);
}

}  // namespace web
