// The page's local storage (window.localStorage) as a KeyValueStore: the
// browser's own store of text by text key, shared by every page of the site,
// answering at once. A value the browser refuses (its quota is used up, or
// storage is switched off for the site) is a failed set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/key_value_store.h"

namespace web {

class LocalStorage : public engine::KeyValueStore {
 public:
  std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;
  std::vector<std::string> keys_with_prefix(const std::string& prefix) const override;
};

// False when the browser gives this page no local storage at all (switched
// off, or refused to pages of this kind); the reason in `why`.
bool local_storage_available(std::string& why);

}  // namespace web
