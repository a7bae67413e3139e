/*
 * Builds the registry of the three players on the first call; later calls return the same object,
 * so all callers share one registry.
 */
#include "app/players/builtin_players.h"

#include "app/players/gallery_tour.h"
#include "app/players/level1_player.h"
#include "app/players/level2_player.h"

namespace players {

const desktop::AutoplayRegistry& builtin_players() {
  static const desktop::AutoplayRegistry registry = [] {
    desktop::AutoplayRegistry r;
    r.add(GalleryTour::entry());
    r.add(Level1Player::entry());
    r.add(Level2Player::entry());
    return r;
  }();
  return registry;
}

}  // namespace players
