/*
 * Ties the album to the preference store's location: the callback registered here derives both
 * album stores from that path when it runs.
 */
#include "app/album_stores.h"

#include <filesystem>
#include <string>

#include "game/Album.h"
#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"
#include "platform/engine/album_user_pictures.h"
#include "platform/engine/excerpt.h"

namespace app {

namespace {

constexpr const char* kPictureFolder = "album";

void open_stores(engine::World& world, Album& album) {
  const std::string store = world.preferences().path();
  // An empty path ends here without an error line, unlike a failed open.
  if (store.empty()) return;
  std::string error;
  std::unique_ptr<engine::AlbumRecords> records = engine::open_album_records(store, error);
  if (!records) {
    world.log().error("The album cannot be opened; finished pouches are not kept: " + engine::excerpt(error));
    return;
  }
  // A store at data/prefs.db puts the pictures in data/album.
  const std::filesystem::path folder = std::filesystem::path(store).parent_path() / kPictureFolder;
  album.use_stores(std::move(records), engine::album_picture_folder(folder.string(), engine::user_pictures_folder()));
}

}  // namespace

void open_desktop_album(engine::World& world) {
  // The lambda holds the world by reference, so the world must outlive it.
  world.service<Album>().use_stores_when_needed([&world](Album& album) { open_stores(world, album); });
}

}  // namespace app
