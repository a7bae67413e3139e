/*
 * Builds the registry of the two players on the first call and hands every caller that same
 * object.
 */
#include "app/players.h"

#include "app/gallery_tour.h"
#include "app/level1_player.h"

namespace app {

const desktop::AutoplayRegistry& builtin_players() {
  static const desktop::AutoplayRegistry registry = [] {
    desktop::AutoplayRegistry r;
    r.add(GalleryTour::entry());
    r.add(Level1Player::entry());
    return r;
  }();
  return registry;
}

}  // namespace app
