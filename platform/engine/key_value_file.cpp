/*
 * Keeps the entries in a sorted map read from the file once, at construction; lookups then answer
 * from memory. Each change is made on a copy of the map, the whole copy is written out, and it
 * replaces the live map only if that succeeded, so a failed write leaves memory as it was.
 */
#include "platform/engine/key_value_file.h"

#include <sstream>
#include <utility>

#include "platform/engine/complete_file.h"
#include "platform/engine/preference_key_text.h"
#include "platform/engine/regular_file.h"

namespace engine {

namespace {

// The file is one line an entry: the key and the value, each as plain text
// (preference_key_text.h), a space between.
constexpr std::size_t kMostFileBytes = 4 << 20;

}  // namespace

KeyValueFile::KeyValueFile(std::string path) : path_(std::move(path)) {
  const FileText file = read_regular_file(path_, kMostFileBytes);
  if (!file.error.empty()) return;
  std::istringstream lines(file.text);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first space, so the key's text must hold none itself. When a key appears on
    // two lines, the later one wins.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::optional<std::string> key = preference_key_from_text(std::string_view(line).substr(0, space));
    std::optional<std::string> value = preference_key_from_text(std::string_view(line).substr(space + 1));
    if (key && value) entries_[std::move(*key)] = std::move(*value);
  }
}

std::optional<std::string> KeyValueFile::get(const std::string& key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool KeyValueFile::set(const std::string& key, const std::string& value) {
  std::map<std::string, std::string> changed = entries_;
  changed[key] = value;
  if (!write(changed)) return false;
  entries_ = std::move(changed);
  return true;
}

void KeyValueFile::remove(const std::string& key) {
  std::map<std::string, std::string> changed = entries_;
  // An absent key costs no file write. After a failed write the key stays in the store, and the
  // caller is not told.
  if (changed.erase(key) == 0 || !write(changed)) return;
  entries_ = std::move(changed);
}

std::vector<std::string> KeyValueFile::keys_with_prefix(const std::string& prefix) const {
  std::vector<std::string> keys;
  // Sorted order puts matching keys side by side: for "a." among "a", "a.1", "a.2", "b", the walk
  // starts at "a.1" and stops at "b". An empty prefix gives every key.
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
    keys.push_back(it->first);
  return keys;
}

bool KeyValueFile::write(const std::map<std::string, std::string>& entries) const {
  std::string text;
  for (const auto& [key, value] : entries) text += preference_key_text(key) + " " + preference_key_text(value) + "\n";
  return write_complete_file(path_, text).empty();
}

}  // namespace engine
