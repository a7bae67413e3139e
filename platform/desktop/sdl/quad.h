// A UI element's rectangle (frame::Quad) in SDL's terms: the screen rectangle of
// an upright one, and the triangles that draw all of it or only the filled part
// of it (horizontal, vertical or radial fill).
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/frame/quad.h"
#include "platform/ui/image.h"

namespace desktop {

// The element's rectangle on screen, as the frame data gives it.
using frame::Quad;

// A texture's part to draw: (u0, v0) .. (u1, v1) in 0..1.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The quad as a screen rectangle when it is upright: not turned, skewed or mirrored.
std::optional<SDL_FRect> upright_area(const Quad& quad);
// The whole pixels a copy onto `area` covers: the renderer cuts its corner and size toward zero.
SDL_Rect whole_pixels(const SDL_FRect& area);

SDL_Color to_sdl(const engine::Color& color, float alpha_factor = 1);

// Two triangles covering the whole quad, texture part `uv` stretched over it.
std::vector<SDL_Vertex> quad_triangles(const Quad& quad, SDL_Color color, UvRect uv = {});
// Triangles of the filled part: horizontal fills from the left, vertical from the
// bottom, radial clockwise from the top (like a clock hand).
std::vector<SDL_Vertex> fill_triangles(const Quad& quad, SDL_Color color, ui::FillMethod method, float amount,
                                       UvRect uv = {});

}  // namespace desktop
