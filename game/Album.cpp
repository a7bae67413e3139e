/*
 * Keeps a list of pouches in memory in step with two stores, one for rows and one for pictures.
 * The list is filled by open(), which the calls that need it make first and which does its work
 * once for each set of stores. A pouch is added or removed in the stores before the list changes,
 * so a failed call leaves the list as it was. Each change to the list raises revision_, which the
 * menu's badge and the grid compare with the one they last drew.
 */
#include "game/Album.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <utility>

#include "platform/engine/excerpt.h"
#include "platform/engine/world.h"

namespace {

std::int64_t wall_clock() { return static_cast<std::int64_t>(std::time(nullptr)); }

// 1 gives "1 pouch"; 0 and 2 give "0 pouches" and "2 pouches".
std::string count_text(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

Album::Album(engine::World& world) : world_(world), clock_(wall_clock) {}

Album::~Album() = default;

void Album::use_stores(std::unique_ptr<engine::AlbumRecords> records, std::unique_ptr<engine::AlbumPictures> pictures) {
  records_ = std::move(records);
  pictures_ = std::move(pictures);
  // Makes the next open() read the new stores, also when this is called from within open() by the
  // function that supplies them.
  opened_ = false;
}

void Album::open() {
  // The function is taken out before it runs, so it runs once, and a call back into the album from
  // inside it does not start it again.
  if (open_stores_) std::exchange(open_stores_, nullptr)(*this);
  if (std::exchange(opened_, true)) return;
  if (!records_ || !pictures_) return;
  make_consistent();
}

// Rows whose picture is gone show a placeholder (said once); pictures with no row
// (a kill between the picture and its row, or a temporary file) are removed.
void Album::make_consistent() {
  engine::AlbumRowList list = records_->rows();
  if (!list.error.empty()) world_.log().error("The album cannot be read: " + engine::excerpt(list.error));
  const std::vector<std::string> names = pictures_->names();
  const std::set<std::string> present(names.begin(), names.end());
  std::set<std::string> listed;
  pouches_.clear();
  std::size_t missing = 0;
  // Read backwards to get the newest first, which relies on the store giving the oldest first:
  // rows 1, 2, 3 become 3, 2, 1.
  for (auto it = list.rows.rbegin(); it != list.rows.rend(); ++it) {
    // The file name must be copied here, before the row is moved into pouches_ below.
    listed.insert(it->file);
    const bool gone = !present.contains(it->file);
    missing += gone ? 1 : 0;
    pouches_.push_back({std::move(*it), gone});
  }
  if (missing > 0)
    world_.log().error("The album misses the pictures of " + count_text(missing, "pouch", "pouches") +
                       "; they show a placeholder");
  std::size_t removed = 0;
  // remove() answers with an error text, so an empty one means the picture is gone and counts.
  for (const std::string& name : names)
    if (!listed.contains(name) && pictures_->remove(name).empty()) ++removed;
  if (removed > 0)
    world_.log().info("The album removed " + count_text(removed, "picture", "pictures") + " that no pouch names");
  ++revision_;
}

const std::vector<Album::Pouch>& Album::pouches() {
  open();
  return pouches_;
}

// The flag stays set until its owner clears it. A successful keep() clears keep_failing_, so a
// later failure is reported again; read_failing_ is not cleared, so unreadable and broken pictures
// share one line.
void Album::report_once(bool& said, const std::string& message) {
  if (!std::exchange(said, true)) world_.log().error(message);
}

// The number tells apart pouches made in the same second: with "pouch-1000-1.png" in the list, the
// next one is "pouch-1000-2.png". The list must be open, as only its names are checked.
std::string Album::new_file_name(std::int64_t taken_at) const {
  for (int n = 1;; ++n) {
    std::string name = "pouch-" + std::to_string(taken_at) + "-" + std::to_string(n) + ".png";
    const auto named = [&name](const Pouch& p) { return p.row.file == name; };
    if (std::none_of(pouches_.begin(), pouches_.end(), named)) return name;
  }
}

bool Album::keep(std::string_view png, int level, int item) {
  open();
  if (!records_ || !pictures_) return false;
  engine::AlbumRow row{0, level, item, clock_(), ""};
  row.file = new_file_name(row.taken_at);
  if (const std::string error = pictures_->write(row.file, png); !error.empty()) {
    report_once(keep_failing_, "The album cannot keep this pouch; the game goes on: " + engine::excerpt(error));
    return false;
  }
  // The oldest go in the same step as the new one comes, so the album never holds more.
  std::vector<std::int64_t> dropped;
  // Leaves room for one: with 200 pouches only index 199 goes, with 199 or fewer none does.
  for (std::size_t i = kMostPouches - 1; i < pouches_.size(); ++i) dropped.push_back(pouches_[i].row.id);
  std::string error;
  row.id = records_->add(row, dropped, error);
  // An id of 0 means that the row was not stored, so the picture just written is taken back.
  if (row.id == 0) {
    pictures_->remove(row.file);
    report_once(keep_failing_, "The album cannot keep this pouch; the game goes on: " + engine::excerpt(error));
    return false;
  }
  keep_failing_ = false;
  if (!dropped.empty()) {
    // The old pictures go only after their rows. If the game stops in between, they are pictures
    // without a row, which the next start removes.
    for (std::size_t i = kMostPouches - 1; i < pouches_.size(); ++i) pictures_->remove(pouches_[i].row.file);
    pouches_.resize(kMostPouches - 1);
    world_.log().info("The album holds " + std::to_string(kMostPouches) +
                      " pouches: the oldest made room for the new one");
  }
  pouches_.insert(pouches_.begin(), {std::move(row), false});
  ++revision_;
  return true;
}

// A picture already known to be missing gives an empty result with no message, because
// make_consistent() has reported it.
std::string Album::picture(const Pouch& pouch) {
  if (!pictures_ || pouch.picture_missing) return {};
  engine::AlbumPicture read = pictures_->read(pouch.row.file);
  if (read.error.empty()) return std::move(read.bytes);
  report_once(read_failing_, "An album picture cannot be read, it shows a placeholder: " + engine::excerpt(read.error));
  return {};
}

void Album::report_broken_picture(const Pouch& pouch, const std::string& why) {
  report_once(read_failing_,
              "The album picture " + engine::excerpt(pouch.row.file) + " is broken, it shows a placeholder: " +
                  engine::excerpt(why));
}

// The pointer leads into pouches_, so it holds only until a pouch is added or removed.
const Album::Pouch* Album::find(std::int64_t id) const {
  const auto it = std::find_if(pouches_.begin(), pouches_.end(), [id](const Pouch& p) { return p.row.id == id; });
  return it == pouches_.end() ? nullptr : &*it;
}

bool Album::remove(std::int64_t id) {
  open();
  const Pouch* pouch = find(id);
  if (!pouch || !records_) return false;
  // The row first: a picture left behind by a failure goes at the next start.
  if (const std::string error = records_->remove(id); !error.empty()) {
    world_.log().error("The pouch stays in the album: " + engine::excerpt(error));
    return false;
  }
  pictures_->remove(pouch->row.file);
  // The pointer's distance from the start of the list is the index to erase. This comes after the
  // file name is used, since erasing ends the pointer's use.
  pouches_.erase(pouches_.begin() + (pouch - pouches_.data()));
  ++revision_;
  return true;
}

engine::SavedCopy Album::save_copy(std::int64_t id) {
  open();
  const Pouch* pouch = find(id);
  if (!pouch || !pictures_) return {"", "the pouch is not in the album"};
  engine::SavedCopy copy = pictures_->save_copy(pouch->row.file);
  if (!copy.error.empty()) world_.log().error("The picture was not saved: " + engine::excerpt(copy.error));
  return copy;
}
