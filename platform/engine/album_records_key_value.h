// The album's rows in a page's store (a KeyValueStore over local storage):
// every row in one value, with the next id to give, so that adding a pouch
// with the rows it pushes out is one write, kept whole or refused whole by a
// full store, and an id once given is never given again. A value that cannot
// be read (a format this game does not know, rows that make no sense) is kept
// aside under a timestamped key and said once; the rows that can be read are
// used. Only the key under the prefix and those it keeps aside are touched.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/album_records.h"
#include "platform/engine/key_value_store.h"

namespace engine {

struct KeyValueAlbumSettings {
  std::string prefix = "atelier.album.";
  std::function<std::int64_t()> now_ms;  // milliseconds of the wall clock, for the names of what is kept aside
};

std::unique_ptr<AlbumRecords> key_value_album_records(std::shared_ptr<KeyValueStore> store,
                                                      KeyValueAlbumSettings settings);

}  // namespace engine
