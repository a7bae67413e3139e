// The album of finished pouches ("My pouches"): the photo the win show takes of
// each, newest first, at most kMostPouches. Each pouch is kept picture first,
// then its row, so a pouch is never listed without its picture; at the first use
// in a run the album is made consistent again (a picture left without its row by
// a kill between the two is removed). A store that cannot be written keeps the
// game running: it is said once, and nothing is kept half.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"

namespace engine {
class World;
class GameObject;
}

class Album {
 public:
  static constexpr int kMostPouches = 200;
  static constexpr int kPhotoSize = 512;  // pixels of each side of a photo

  struct Pouch {
    engine::AlbumRow row;
    bool picture_missing = false;  // listed, but its picture is gone: it shows a placeholder
  };

  explicit Album(engine::World& world);
  ~Album();

  // The stores the album keeps its pouches in, given by the front end before
  // the album's first use (the desktop's: app/album_stores.h). Without them nothing
  // is kept.
  void use_stores(std::unique_ptr<engine::AlbumRecords> records, std::unique_ptr<engine::AlbumPictures> pictures);
  // The same, given by `open_stores` at the album's first use, so a run that
  // never shows or keeps a pouch never opens them (the desktop's SQLite file).
  void use_stores_when_needed(std::function<void(Album& album)> open_stores) { open_stores_ = std::move(open_stores); }
  // The wall clock, in seconds since the epoch (a test sets its own).
  void set_clock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

  // Newest first.
  const std::vector<Pouch>& pouches();
  int count() { return static_cast<int>(pouches().size()); }
  // Grows at every change, so that what shows the album can follow it.
  int revision() const { return revision_; }

  // Keeps a finished pouch's photo; false when it could not be kept (said once).
  bool keep(std::string_view png, int level, int item);
  // The pouch's picture; an empty one (with one error line for the album's
  // pictures that cannot be read, not one a pouch) when it cannot be read.
  std::string picture(const Pouch& pouch);
  // Says once that a pouch's picture could not be shown (a broken file).
  void report_broken_picture(const Pouch& pouch, const std::string& why);
  // Removes a pouch, picture and row; false (with an error line) when it stays.
  bool remove(std::int64_t id);
  // A copy of the pouch's picture for the player, where the desktop keeps pictures.
  engine::SavedCopy save_copy(std::int64_t id);

 private:
  void open();
  void make_consistent();
  void report_once(bool& said, const std::string& message);
  std::string new_file_name(std::int64_t taken_at) const;
  const Pouch* find(std::int64_t id) const;

  engine::World& world_;
  bool opened_ = false;
  std::function<void(Album& album)> open_stores_;
  std::unique_ptr<engine::AlbumRecords> records_;
  std::unique_ptr<engine::AlbumPictures> pictures_;
  std::function<std::int64_t()> clock_;
  std::vector<Pouch> pouches_;  // newest first
  int revision_ = 0;
  bool keep_failing_ = false;
  bool read_failing_ = false;
};

namespace album {

// The win show's photo: `capture` is the show's layer that appears with the
// photo, holding the photo frame (named "Frame", content/win_show.h) round the
// pouch; the square opening of the frame is photographed as it is drawn now and
// kept in the album with the level and its design or pouch.
void take_photo(engine::World& world, engine::GameObject& capture, int level, int item);

}  // namespace album
