// A frame's drawing as a list of commands (copies of textures, plain fills and
// textured triangles), recorded first and then played into the renderer. Two
// frames whose lists are equal and whose textures kept their pixels look the
// same, so a window need not draw the second one again.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace desktop {

class DrawList {
 public:
  // The texture over `area`, tinted by `color` (its alpha too); blended unless `blend` is false.
  void copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color color, bool blend = true);
  void fill(const SDL_FRect& area, SDL_Color color);
  // Textured (or, with a null texture, plain) triangles, three vertices each.
  void triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices);

  void clear() { calls_.clear(); }
  bool empty() const { return calls_.empty(); }
  std::size_t size() const { return calls_.size(); }
  // Draws every command in order into the renderer's current viewport.
  void play(SDL_Renderer* renderer) const;
  bool operator==(const DrawList& other) const;

 private:
  enum class Kind { copy, fill, triangles };
  struct Call {
    Kind kind = Kind::fill;
    SDL_Texture* texture = nullptr;
    SDL_FRect area{};
    SDL_Color color{};
    bool blend = true;
    std::vector<SDL_Vertex> vertices;
    bool operator==(const Call& other) const;
  };
  void play(SDL_Renderer* renderer, const Call& call) const;

  std::vector<Call> calls_;
};

}  // namespace desktop
