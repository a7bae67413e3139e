// The name the player knows the game by, shown where a phone would show it: the
// window's title and the consent form's question. The run's settings give it;
// the platform knows no game of its own.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace frame {

struct AppTitle {
  explicit AppTitle(engine::World&) {}
  std::string name;  // the run settings' title, which the runner sets
};

}  // namespace frame
