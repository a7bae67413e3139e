#include "platform/desktop/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/engine/excerpt.h"

namespace desktop {

namespace {

constexpr unsigned kGlRendererString = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Mesa's names for the GLs it runs on the processor.
bool names_a_software_gl(const std::string& text) {
  const std::string name = lower(text);
  constexpr std::array<const char*, 3> kSoftwareGls{"llvmpipe", "softpipe", "swrast"};
  return std::any_of(kSoftwareGls.begin(), kSoftwareGls.end(),
                     [&](const char* gl) { return name.find(gl) != std::string::npos; });
}

WindowPtr make_window(const std::string& title, int width, int height, Uint32 flags) {
  return WindowPtr(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | flags));
}

int software_driver_index() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software") return i;
  }
  return -1;
}

// SDL's software renderer onto the window's own framebuffer: without the hint,
// SDL would put that framebuffer in a texture of an accelerated renderer, the
// same emulated GL again.
RendererPtr software_renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  return RendererPtr(SDL_CreateRenderer(window, software_driver_index(), SDL_RENDERER_SOFTWARE));
}

}  // namespace

bool draws_in_software(const RendererFacts& facts) {
  return facts.software || lower(facts.driver) == "software" || names_a_software_gl(facts.driver) ||
         names_a_software_gl(facts.gl_renderer);
}

RendererFacts facts_of(SDL_Renderer* renderer) {
  RendererFacts facts;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return facts;
  facts.driver = info.name ? info.name : "";
  facts.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // An OpenGL renderer leaves its context current once made.
  if (facts.driver.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
    const auto get_string = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get_string ? get_string(kGlRendererString) : nullptr;
    if (text) facts.gl_renderer = reinterpret_cast<const char*>(text);
  }
  return facts;
}

WindowAndRenderer open_window_with_renderer(const std::string& title, int width, int height, bool vsync,
                                            engine::Log& log) {
  // Hidden until its renderer is chosen, so a window made again is never seen twice.
  WindowPtr window = make_window(title, width, height, SDL_WINDOW_HIDDEN);
  if (!window) return {};
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | sync));
  if (renderer) {
    const RendererFacts facts = facts_of(renderer.get());
    if (!draws_in_software(facts)) {
      SDL_ShowWindow(window.get());
      return {std::move(window), std::move(renderer)};
    }
    log.info("The accelerated renderer (" + engine::excerpt(facts.driver + " " + facts.gl_renderer) +
             ") draws in software; SDL's software renderer draws instead");
  } else {
    log.warning("No accelerated renderer (" + engine::excerpt(SDL_GetError()) + "); drawing in software");
  }
  // A window an OpenGL renderer was made for keeps its GL framebuffer: the software renderer gets a fresh one.
  renderer.reset();
  window = make_window(title, width, height, 0);
  if (!window) return {};
  renderer = software_renderer(window.get());
  if (!renderer) return {};
  return {std::move(window), std::move(renderer)};
}

}  // namespace desktop
