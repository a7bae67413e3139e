// A frame's drawing as a list of commands (copies of textures, plain fills and
// textured triangles), recorded first and then played into the renderer. Each
// texture carries a stamp that is new whenever its pixels are (stamp_pixels), and
// a command keeps the stamp it drew: two commands that are equal draw the same,
// so a window need not draw a frame like the last one again, and a frame need
// only be drawn again where its commands differ from the last one's.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/sdl/damage.h"
#include "platform/desktop/sdl/solid_fills.h"

namespace desktop {

// Marks the texture's pixels as new (made, or filled again): every texture that is drawn must have been stamped.
void stamp_pixels(SDL_Texture* texture);
// The stamp the texture's pixels were given last (0 for none).
std::uintptr_t stamp_of(SDL_Texture* texture);

class DrawList {
 public:
  // The texture over `area`, tinted by `color` (its alpha too); blended unless
  // `blend` is false. `hides` are the screen pixels it covers fully opaque, if
  // any. Commands that would draw wholly see-through are left out.
  void copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color color, bool blend = true, SDL_Rect hides = {});
  void fill(const SDL_FRect& area, SDL_Color color);
  // Textured (or, with a null texture, plain) triangles, three vertices each.
  void triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices);

  void clear() { calls_.clear(); }
  bool empty() const { return calls_.empty(); }
  std::size_t size() const { return calls_.size(); }
  // Draws the commands from `from` up to `to` (all by default), in order, into
  // the renderer's current viewport; plain fills are drawn by `fills`, of the same renderer.
  void play(SDL_Renderer* renderer, SolidFills& fills, std::size_t from = 0, std::size_t to = SIZE_MAX) const;
  // Draws the commands from `from` up to `to` (all by default) that touch `clip`, clipped to it.
  void play_within(SDL_Renderer* renderer, SolidFills& fills, const SDL_Rect& clip, std::size_t from,
                   std::size_t to = SIZE_MAX) const;
  // How many commands from the start the two lists have in common.
  std::size_t common_start(const DrawList& other) const;
  // The first `count` commands.
  DrawList first(std::size_t count) const;
  // The latest command at or after `from` that covers at least `least` pixels of
  // `rect` fully opaque, and the part of `rect` it hides: nothing drawn before
  // it shows there.
  struct Cover {
    std::size_t index = 0;
    SDL_Rect hidden{};
  };
  std::optional<Cover> latest_cover(const SDL_Rect& rect, std::size_t from, long long least = 1) const;
  // Whether a command at or after `from` copies its texture scaled onto more
  // than one of `parts`: the renderer samples a scaled copy a little
  // differently within each clip, which would show as a seam between them.
  bool scales_across(const std::vector<SDL_Rect>& parts, std::size_t from) const;
  // Adds to `damage` where this frame may look different from `before`: the
  // areas of the commands that differ, command by command, in both frames.
  void add_differences(const DrawList& before, Damage& damage) const;

 private:
  enum class Kind { copy, fill, triangles };
  struct Call {
    Kind kind = Kind::fill;
    SDL_Texture* texture = nullptr;
    std::uintptr_t stamp = 0;  // the texture's, when recorded
    SDL_FRect area{};
    SDL_Color color{};
    bool blend = true;
    SDL_Rect hides{};     // follows from the others, so not compared
    bool scaled = false;  // a copy not at the texture's size; follows from the others
    std::vector<SDL_Vertex> vertices;
    bool operator==(const Call& other) const;
  };
  static bool touches(const Call& call, const SDL_Rect& rect);
  void play(SDL_Renderer* renderer, SolidFills& fills, const Call& call) const;
  static void add_area(const Call& call, Damage& damage);

  std::vector<Call> calls_;
};

}  // namespace desktop
