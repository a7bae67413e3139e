// Draws the gallery scene off screen (software renderer, 1280 x 720) for 600
// frames and prints the median time to draw one frame.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/peers/content_folder.h"
#include "content/gallery.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
#include "platform/engine/world.h"

int main() {
  constexpr int kFrames = 600;
  constexpr double kStep = 1.0 / 60;
  engine::World world;
  world.log().add_sink(engine::stderr_sink());
  world.screen().width = 1280;
  world.screen().height = 720;
  // The only scene added to this world, so it is the one that index 0 loads on the next line.
  world.scenes().add(content::kGalleryScene, content::build_gallery);
  world.load_scene_now(0);
  // The art and the fonts are declared before the renderer that is built on them, so they are
  // destroyed after it.
  desktop::ArtLibrary art((peers::content_folder() / "art").string(), world.log());
  desktop::FontLibrary fonts(world.log());
  desktop::OffscreenRenderer renderer(art, fonts);

  std::vector<double> millis;
  millis.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    // The step runs before the clock starts, so the time taken covers drawing alone and not the
    // scene's update.
    world.step(kStep);
    const auto start = std::chrono::steady_clock::now();
    renderer.render(world);
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Only the middle element has to be in its sorted place, so a full sort is not needed. With 600
  // frames that is index 300, the upper of the two middle values.
  std::nth_element(millis.begin(), millis.begin() + kFrames / 2, millis.end());
  std::printf("gallery_draw: median frame %.3f ms over %d frames (1280x720, software)\n", millis[kFrames / 2], kFrames);
  IMG_Quit();
  return 0;
}
