// The page's album stores: the rows in the browser's local storage under keys
// of our own (engine/album_records_key_value.h), the pictures in `album/` of
// the data folder, which the page keeps in the browser's database, and a
// picture the player saves goes to their downloads. A page whose preferences
// live only in memory (no local storage, or another tab owns the stores)
// keeps no album, as a desktop store in memory keeps none.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"

namespace web {

struct BrowserAlbumStores {
  std::unique_ptr<engine::AlbumRecords> records;    // null when the page keeps no album
  std::unique_ptr<engine::AlbumPictures> pictures;
};

// The stores for the page's album; open the preferences first
// (browser_preferences.h), as they find out whether this tab owns the stores.
BrowserAlbumStores open_browser_album(const std::string& data_folder);

}  // namespace web
