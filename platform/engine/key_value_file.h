// A text store by text key kept in one file, written whole at every change
// (complete_file.h): where a store must go with other files, as the page's
// album rows go with its pictures in the data folder, which the browser keeps
// in one database transaction, so a pouch is kept whole or not at all.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/key_value_store.h"

namespace engine {

class KeyValueFile : public KeyValueStore {
 public:
  // What the file at `path` holds; an empty store when there is no file. A
  // line that cannot be read is left out.
  explicit KeyValueFile(std::string path);

  std::optional<std::string> get(const std::string& key) const override;
  // False when the file could not be written whole; the store then holds what it held.
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;
  std::vector<std::string> keys_with_prefix(const std::string& prefix) const override;

 private:
  bool write(const std::map<std::string, std::string>& entries) const;

  std::string path_;
  std::map<std::string, std::string> entries_;
};

}  // namespace engine
