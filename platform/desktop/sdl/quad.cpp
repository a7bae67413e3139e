/*
 * Turns a quad into what SDL can draw: a plain screen rectangle when it is upright, or else a list
 * of triangles. Points are picked in the unit square, (0, 0) top left and (1, 1) bottom right, and
 * one helper maps each to its place on screen and in the texture part. Turned, skewed and mirrored
 * quads therefore need no case of their own in the fills.
 */
#include "platform/desktop/sdl/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

using engine::Vec2;

namespace {
struct UvPoint {
  float u, v;
};

SDL_Vertex vertex(const Quad& quad, UvPoint p, SDL_Color color, const UvRect& uv) {
  const Vec2 s = quad.at(p.u, p.v);
  return SDL_Vertex{SDL_FPoint{s.x, s.y}, color,
                    SDL_FPoint{uv.u0 + (uv.u1 - uv.u0) * p.u, uv.v0 + (uv.v1 - uv.v0) * p.v}};
}

// Where a ray from the centre of the unit square at clock angle `angle` (0 up,
// growing clockwise on screen) leaves the square.
UvPoint square_edge(float angle) {
  const float du = std::sin(angle);
  const float dv = -std::cos(angle);
  // The larger component reaches its side first, so it is scaled to exactly 0.5. At 45 degrees
  // both are about 0.707, t is about 0.707 and the point is the corner (1, 0). Sine and cosine are
  // never both zero, so the divisor stays above zero.
  const float t = 0.5f / std::max(std::abs(du), std::abs(dv));
  return {0.5f + du * t, 0.5f + dv * t};
}

std::vector<SDL_Vertex> radial(const Quad& quad, SDL_Color color, float amount, const UvRect& uv) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float end = amount * kTurn;
  // The fan passes through each corner it reaches, so every triangle has straight
  // square edges; corners lie at 45, 135, 225 and 315 degrees.
  std::vector<float> angles{0};
  for (int k = 0; k < 4; ++k) {
    const float corner = (k * 2 + 1) * kTurn / 8;
    // Strictly below, since a corner equal to the end would add an empty triangle. An amount of
    // 0.5 gives the angles 0, 45, 135 and 180 degrees, hence three triangles.
    if (corner < end) angles.push_back(corner);
  }
  angles.push_back(end);
  std::vector<SDL_Vertex> out;
  const SDL_Vertex centre = vertex(quad, {0.5f, 0.5f}, color, uv);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(vertex(quad, square_edge(angles[i]), color, uv));
    out.push_back(vertex(quad, square_edge(angles[i + 1]), color, uv));
  }
  return out;
}

std::vector<SDL_Vertex> rectangle(const Quad& quad, SDL_Color color, UvPoint a, UvPoint b, const UvRect& uv) {
  const SDL_Vertex tl = vertex(quad, {a.u, a.v}, color, uv);
  const SDL_Vertex tr = vertex(quad, {b.u, a.v}, color, uv);
  const SDL_Vertex br = vertex(quad, {b.u, b.v}, color, uv);
  const SDL_Vertex bl = vertex(quad, {a.u, b.v}, color, uv);
  return {tl, tr, br, tl, br, bl};
}
}  // namespace

std::optional<SDL_FRect> upright_area(const Quad& quad) {
  constexpr float kSlack = 0.01f;
  const Vec2 bl = quad.corners[Quad::kBottomLeft], tl = quad.corners[Quad::kTopLeft], tr = quad.corners[Quad::kTopRight];
  // The slack absorbs rounding in the corners; the two strict comparisons turn away mirrored quads
  // and those without width or height.
  const bool upright = std::abs(bl.x - tl.x) < kSlack && std::abs(tl.y - tr.y) < kSlack && tr.x > tl.x && bl.y > tl.y;
  if (!upright) return std::nullopt;
  return SDL_FRect{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
}

SDL_Rect whole_pixels(const SDL_FRect& area) {
  return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
}

SDL_Color to_sdl(const engine::Color& color, float alpha_factor) {
  const engine::Color c = color.clamped();
  // Clamped again because the alpha factor may push the product out of range; 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha_factor)};
}

std::vector<SDL_Vertex> quad_triangles(const Quad& quad, SDL_Color color, UvRect uv) {
  return rectangle(quad, color, {0, 0}, {1, 1}, uv);
}

std::vector<SDL_Vertex> fill_triangles(const Quad& quad, SDL_Color color, ui::FillMethod method, float amount,
                                       UvRect uv) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  switch (method) {
    case ui::FillMethod::horizontal: return rectangle(quad, color, {0, 0}, {amount, 1}, uv);
    // v grows downward, so a quarter fill starts at v = 0.75. The texture is cropped with the
    // fill, not squeezed into it.
    case ui::FillMethod::vertical: return rectangle(quad, color, {0, 1 - amount}, {1, 1}, uv);
    case ui::FillMethod::radial: return radial(quad, color, amount, uv);
  }
  return {};
}

}  // namespace desktop
