// Which renderer the game's window draws with. An accelerated renderer is
// wanted, but where the only OpenGL is one the processor runs (Mesa's llvmpipe,
// softpipe or swrast), SDL's own software renderer onto the window's plain
// framebuffer costs a fraction of it: the emulated GL spends its time converting
// and copying whole frames, while the software renderer touches only what the
// compositor draws again.
#pragma once

#include <string>

#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/engine/log.h"

namespace desktop {

// What a renderer says of itself: SDL's driver name and flags, and for an
// OpenGL driver the GL's own renderer string.
struct RendererFacts {
  std::string driver;       // "opengl", "opengles2", "software", ...
  bool software = false;    // SDL_RENDERER_SOFTWARE
  std::string gl_renderer;  // GL_RENDERER, empty when the driver is not OpenGL
};

// True when the renderer draws on the processor, whatever it calls itself.
bool draws_in_software(const RendererFacts& facts);

// What `renderer` says of itself.
RendererFacts facts_of(SDL_Renderer* renderer);

struct WindowAndRenderer {
  WindowPtr window;
  RendererPtr renderer;
};

// A resizable window of width x height points and its renderer: an accelerated
// one, or SDL's software renderer onto an unaccelerated framebuffer when the
// accelerated one would draw in software too. Empty when no window can be had.
WindowAndRenderer open_window_with_renderer(const std::string& title, int width, int height, bool vsync,
                                            engine::Log& log);

}  // namespace desktop
