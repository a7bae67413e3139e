// A store of text values by text key that answers at once, as a page's local
// storage does. Many programs may share one (every page of a web site shares
// its origin's), so its users keep to keys of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::string> get(const std::string& key) const = 0;
  // False when the store refused the value (it is full); what it held stays.
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
  virtual std::vector<std::string> keys_with_prefix(const std::string& prefix) const = 0;
};

}  // namespace engine
