// The preference store: 32-bit integers by text key; an absent key reads 0.
// On the desktop it is an SQLite database in the data folder (open_file), in a
// page the browser's own store (key_value_preferences.h); either way every
// write is durable when it returns, so an unlock survives a crash. save() is a
// checkpoint.
// One copy of the game owns the file at a time; a second copy keeps its
// preferences in memory. A store that cannot be written (a full disk, a
// read-only folder, a lock that cannot be taken) is read into memory, so the
// player's unlocks still show. A write that cannot be done is reported once, not
// at every attempt, and never waits longer than a small part of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/preference_rows.h"

namespace engine {

class PreferenceStore {
 public:
  // Where a write or a save went: into the store file, or only into this run's memory.
  enum class Kept { in_file, in_memory };
  // Reports: an error line (a store moved aside or read into memory), and each
  // write or save for the trace, with where it was kept.
  struct Observer {
    std::function<void(const std::string& message)> on_error;
    std::function<void(const std::string& key, std::int32_t value, Kept kept)> on_write;
    std::function<void(Kept kept)> on_save;
  };

  // A store that lives only in memory (tests, or when no data folder can be used).
  static std::unique_ptr<PreferenceStore> in_memory(Observer observer = {});
  // A store over rows kept elsewhere (the browser's store); its path is empty.
  static std::unique_ptr<PreferenceStore> over_rows(std::unique_ptr<PreferenceRows> rows, Observer observer = {});
  // The store file at `path`. A file that SQLite reads and finds broken (garbage,
  // truncated, corrupt) or a folder in its place is moved aside as it was on
  // disk, with its log and journal, under a timestamped name; one error is
  // reported, and a fresh store is used. An empty file with nothing beside it is
  // simply a new store. A store that cannot be checked or written (no space, a
  // read-only folder, an I/O error, its lock cannot be taken) is never moved: it
  // is opened as it is, or read into memory so that this run's changes stay in
  // memory; one error is reported.
  static std::unique_ptr<PreferenceStore> open_file(const std::string& path, Observer observer = {});
  // The files a store at `path` is kept in: the store, SQLite's log, shared
  // memory and journal beside it, and the lock that keeps other copies away.
  static std::vector<std::string> files_of(const std::string& path);
  // open_file and files_of are the desktop's: the browser build has no SQLite.

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::int32_t get_int(const std::string& key) const;
  bool has_key(const std::string& key) const;
  void set_int(const std::string& key, std::int32_t value);
  void save();
  void set_observer(Observer observer) { observer_ = std::move(observer); }
  // Where the store lives; empty in memory, also when it was read from a file.
  const std::string& path() const { return path_; }

 private:
  PreferenceStore(std::unique_ptr<PreferenceRows> rows, std::string path, Observer observer);
  void report_error(const std::string& message) const;
  // Reports `message` unless the same kind of operation is already failing.
  void report_first_failure(bool& failing, const std::string& message) const;
  std::optional<std::int32_t> lookup(const std::string& key) const;
  Kept kept() const { return rows_->lasting() ? Kept::in_file : Kept::in_memory; }

  std::unique_ptr<PreferenceRows> rows_;
  std::string path_;
  Observer observer_;
  mutable bool read_failing_ = false;
  bool write_failing_ = false;
  bool save_failing_ = false;
};

}  // namespace engine
