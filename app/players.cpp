#include "app/players.h"

#include "app/gallery_tour.h"

namespace app {

const desktop::AutoplayRegistry& builtin_players() {
  static const desktop::AutoplayRegistry registry = [] {
    desktop::AutoplayRegistry r;
    r.add(GalleryTour::entry());
    return r;
  }();
  return registry;
}

}  // namespace app
