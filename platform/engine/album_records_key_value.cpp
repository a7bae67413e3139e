#include "platform/engine/album_records_key_value.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/excerpt.h"
#include "platform/engine/store_text.h"

namespace engine {

namespace {

// The value under "<prefix>rows": a first line "album 1 <next id>", then one
// line a row, the oldest first: "<id> <level> <item> <taken at> <file>", the
// file last, as it is the one field that is not a number.
constexpr const char* kRowsKey = "rows";
constexpr const char* kAsidePrefix = "aside.";
constexpr std::string_view kFormat = "album 1 ";


// The text up to the next space, and the rest after it.
std::string_view next_field(std::string_view& rest) {
  const std::size_t space = rest.find(' ');
  const std::string_view field = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return field;
}

bool file_name_fits(std::string_view file) {
  return !file.empty() && std::none_of(file.begin(), file.end(), [](char ch) {
    return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
  });
}

std::optional<AlbumRow> row_from_line(std::string_view line) {
  const auto id = whole_number(next_field(line), 1, INT64_MAX);
  const auto level = whole_number(next_field(line), 1, 2);
  const auto item = whole_number(next_field(line), 0, INT32_MAX);
  const auto taken_at = whole_number(next_field(line), INT64_MIN, INT64_MAX);
  if (!id || !level || !item || !taken_at || !file_name_fits(line)) return std::nullopt;
  return AlbumRow{*id, static_cast<int>(*level), static_cast<int>(*item), *taken_at, std::string(line)};
}

std::string line_of(const AlbumRow& row) {
  return std::to_string(row.id) + " " + std::to_string(row.level) + " " + std::to_string(row.item) + " " +
         std::to_string(row.taken_at) + " " + row.file + "\n";
}


// The rows as the store holds them, with what could not be read of them.
struct Reading {
  std::vector<AlbumRow> rows;
  std::int64_t next_id = 1;
  bool known_format = true;
  std::size_t unreadable_rows = 0;
  std::string first_unreadable;  // the first line that could not be read, or the format line

  bool whole() const { return known_format && unreadable_rows == 0; }
};

Reading read_value(std::string_view text) {
  Reading reading;
  const std::size_t first_end = text.find('\n');
  const std::string_view format = text.substr(0, first_end);
  const auto next = format.substr(0, kFormat.size()) == kFormat
                        ? whole_number(format.substr(kFormat.size()), 1, INT64_MAX)
                        : std::nullopt;
  if (!next) {
    reading.known_format = false;
    reading.first_unreadable = std::string(format);
    return reading;
  }
  reading.next_id = *next;
  std::string_view rest = first_end == std::string_view::npos ? std::string_view() : text.substr(first_end + 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const auto row = row_from_line(line);
    const auto same_id = [&row](const AlbumRow& kept) { return kept.id == row->id; };
    if (row && std::none_of(reading.rows.begin(), reading.rows.end(), same_id)) {
      reading.next_id = std::max(reading.next_id, row->id + 1);
      reading.rows.push_back(std::move(*row));
    } else if (reading.unreadable_rows++ == 0) {
      reading.first_unreadable = std::string(line);
    }
  }
  return reading;
}

std::string value_of(const std::vector<AlbumRow>& rows, std::int64_t next_id) {
  std::string text = std::string(kFormat) + std::to_string(next_id) + "\n";
  for (const AlbumRow& row : rows) text += line_of(row);
  return text;
}

class KeyValueAlbumRecords : public AlbumRecords {
 public:
  KeyValueAlbumRecords(std::shared_ptr<KeyValueStore> store, KeyValueAlbumSettings settings)
      : store_(std::move(store)), settings_(std::move(settings)) {}

  AlbumRowList rows() override {
    Loaded loaded = load();
    return {std::move(loaded.reading.rows), std::move(loaded.trouble)};
  }

  std::int64_t add(const AlbumRow& row, const std::vector<std::int64_t>& dropped, std::string& error) override {
    if (!file_name_fits(row.file)) {
      error = "cannot keep the pouch: its picture's name " + excerpt(row.file) + " cannot be stored";
      return 0;
    }
    Loaded loaded = load();
    if (loaded.stuck) {
      error = "cannot keep the pouch: " + loaded.trouble;
      return 0;
    }
    std::vector<AlbumRow>& rows = loaded.reading.rows;
    std::erase_if(rows, [&dropped](const AlbumRow& kept) {
      return std::find(dropped.begin(), dropped.end(), kept.id) != dropped.end();
    });
    AlbumRow added = row;
    added.id = loaded.reading.next_id;
    rows.push_back(added);
    if (!store_->set(rows_key(), value_of(rows, added.id + 1))) {
      error = "cannot keep the pouch: the browser's store is full";
      return 0;
    }
    return added.id;
  }

  std::string remove(std::int64_t id) override {
    Loaded loaded = load();
    if (loaded.stuck) return "cannot remove the pouch: " + loaded.trouble;
    std::vector<AlbumRow>& rows = loaded.reading.rows;
    if (std::erase_if(rows, [id](const AlbumRow& kept) { return kept.id == id; }) == 0) return {};
    if (!store_->set(rows_key(), value_of(rows, loaded.reading.next_id)))
      return "cannot remove the pouch: the browser's store is full";
    return {};
  }

 private:
  struct Loaded {
    Reading reading;
    std::string trouble;  // what could not be read, and where it went
    bool stuck = false;   // an unreadable value stays where it is: writing over it would lose it
  };

  std::string rows_key() const { return settings_.prefix + kRowsKey; }

  // The rows in the store. A value that cannot be read whole is copied aside
  // and replaced by the rows that can be read, so that the next start does
  // not trip on it again; when the store has no room for the copy, it is
  // left as it is and nothing is written over it.
  Loaded load() {
    Loaded loaded;
    const auto text = store_->get(rows_key());
    if (!text) return loaded;
    loaded.reading = read_value(*text);
    if (loaded.reading.whole()) return loaded;
    const std::string what = describe(loaded.reading);
    const std::string aside = free_aside_key();
    if (!store_->set(aside, *text)) {
      loaded.trouble = what + "; the browser's store is too full to keep them aside, so they are left as they are";
      loaded.stuck = true;
      return loaded;
    }
    if (!store_->set(rows_key(), value_of(loaded.reading.rows, loaded.reading.next_id))) {
      store_->remove(aside);
      loaded.trouble = what + "; the browser's store is too full to set them right, so they are left as they are";
      loaded.stuck = true;
      return loaded;
    }
    loaded.trouble = what + "; kept them aside under " + excerpt(aside) + ", the rest are used";
    return loaded;
  }

  std::string describe(const Reading& reading) const {
    if (!reading.known_format)
      return "the album's rows in the browser's store are in a format this game does not know (" +
             excerpt(reading.first_unreadable) + ")";
    const std::string count = std::to_string(reading.unreadable_rows);
    return count + (reading.unreadable_rows == 1 ? " row" : " rows") +
           " of the album in the browser's store could not be read (" + excerpt(reading.first_unreadable) + ")";
  }

  // "<prefix>aside.<UTC time>[-n]", not yet used by anything kept aside.
  std::string free_aside_key() const {
    const std::int64_t now = settings_.now_ms ? settings_.now_ms() : 0;
    const std::string base = settings_.prefix + kAsidePrefix + utc_stamp(now);
    std::string name = base;
    for (int n = 2; store_->get(name); ++n) name = base + "-" + std::to_string(n);
    return name;
  }

  std::shared_ptr<KeyValueStore> store_;
  KeyValueAlbumSettings settings_;
};

}  // namespace

std::unique_ptr<AlbumRecords> key_value_album_records(std::shared_ptr<KeyValueStore> store,
                                                      KeyValueAlbumSettings settings) {
  return std::make_unique<KeyValueAlbumRecords>(std::move(store), std::move(settings));
}

}  // namespace engine
