// Who the application is, as the platform reports it: the package identifier and
// version text, and the app store's web address (scheme and host) where its
// details page lives. Content fills it in when it registers the scenes.
#pragma once

#include <string>


namespace engine {
class World;
}

class AppIdentity {
 public:
  explicit AppIdentity(engine::World&) {}

  std::string package_identifier;
  std::string version;
  std::string store_address;  // e.g. "https://play.google.com"

  // The store's details page of this game.
  std::string store_page() const;
};
