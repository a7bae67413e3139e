// A browser's local storage for tests: every key and value in a map, with a
// quota on the characters it holds, and a note of every key a user changed.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/key_value_store.h"

namespace engine {

class FakeKeyValueStore : public KeyValueStore {
 public:
  std::optional<std::string> get(const std::string& key) const override {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }

  bool set(const std::string& key, const std::string& value) override {
    changed_keys.push_back(key);
    const auto found = entries.find(key);
    const std::size_t before = found == entries.end() ? 0 : key.size() + found->second.size();
    if (held() - before + key.size() + value.size() > quota) return false;
    entries[key] = value;
    return true;
  }

  void remove(const std::string& key) override {
    changed_keys.push_back(key);
    entries.erase(key);
  }

  std::vector<std::string> keys_with_prefix(const std::string& prefix) const override {
    listed_prefixes.push_back(prefix);
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries)
      if (key.rfind(prefix, 0) == 0) keys.push_back(key);
    return keys;
  }

  // Characters held, keys and values, as a browser counts its quota.
  std::size_t held() const {
    std::size_t total = 0;
    for (const auto& [key, value] : entries) total += key.size() + value.size();
    return total;
  }

  std::map<std::string, std::string> entries;
  std::size_t quota = std::numeric_limits<std::size_t>::max();
  std::vector<std::string> changed_keys;
  mutable std::vector<std::string> listed_prefixes;
};

}  // namespace engine
